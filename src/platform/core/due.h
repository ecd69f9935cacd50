#pragma once

#include <limits>

namespace tw {

// A due time (seconds from now) of something that waits for something else to change:
// it never comes by itself.
inline constexpr double kNotDue = std::numeric_limits<double>::infinity();

}  // namespace tw
