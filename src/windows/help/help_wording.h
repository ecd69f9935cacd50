#pragma once

#include <cstdint>

namespace tw {

// The fixed wording of a help page (its body text), or "" where the page's text is
// filled in at run time. Pages 1 to 56.
const char* HelpPageWording(int32_t page);

}  // namespace tw
