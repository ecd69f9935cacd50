/*
 * Measures seconds since the clock was constructed, subtracting whole nanoseconds before the
 * conversion so that a large epoch value costs no precision.
 */
#include "platform/core/frame_time.h"

#include <chrono>

namespace tw {
namespace {
int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

SteadyClock::SteadyClock() : startNs_(NowNs()) {}

double SteadyClock::Now() const {
    return static_cast<double>(NowNs() - startNs_) * 1e-9;
}

}  // namespace tw
