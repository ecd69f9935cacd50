#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tw {

// Outside text made fit for one log line: cut to `limit` bytes (then "..." follows) with
// control characters and backslashes escaped, so a reply cannot forge or flood lines.
std::string LogSafeText(std::string_view text, size_t limit = 200);

}  // namespace tw
