/*
 * Holds a duration as one signed 64-bit tick count and derives everything else from it by integer
 * or floating-point division. The From functions multiply into ticks, the component getters divide
 * back out, and arithmetic and comparison work on the count directly, so spans built from
 * different units mix freely.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace tw {

// A signed length of time in 100 ns ticks. The components (Days, Hours, ...) are those of
// the signed span: each is truncated toward zero and carries the span's sign, so -1 day
// and -2 hours reads Days() == -1, Hours() == -2.
class TimeSpan {
  public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    // The product must fit in int64_t, which allows up to 10,675,199 whole days in either
    // direction.
    static constexpr TimeSpan FromDays(int64_t d) { return TimeSpan(d * kTicksPerDay); }
    static constexpr TimeSpan FromHours(int64_t h) { return TimeSpan(h * kTicksPerHour); }
    static constexpr TimeSpan FromMinutes(int64_t m) { return TimeSpan(m * kTicksPerMinute); }
    static constexpr TimeSpan FromSeconds(int64_t s) { return TimeSpan(s * kTicksPerSecond); }

    constexpr int64_t ticks() const { return ticks_; }
    constexpr int32_t Days() const { return static_cast<int32_t>(ticks_ / kTicksPerDay); }
    constexpr int32_t Hours() const { return static_cast<int32_t>(ticks_ / kTicksPerHour % 24); }
    // The division drops smaller units and the remainder drops larger ones: -90 seconds gives
    // Minutes() == -1 and Seconds() == -30.
    constexpr int32_t Minutes() const {
        return static_cast<int32_t>(ticks_ / kTicksPerMinute % 60);
    }
    constexpr int32_t Seconds() const {
        // The remainder is taken before narrowing, because the full count of seconds of a long
        // span does not fit in 32 bits.
        return static_cast<int32_t>(ticks_ / kTicksPerSecond % 60);
    }
    constexpr int32_t Milliseconds() const {
        return static_cast<int32_t>(ticks_ / kTicksPerMillisecond % 1000);
    }
    // The whole span as a fraction, not a component: 36 hours gives 1.5, where Days() gives 1.
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    // Compares ticks, so FromHours(24) == FromDays(1).
    constexpr auto operator<=>(const TimeSpan&) const = default;

  private:
    int64_t ticks_ = 0;
};

}  // namespace tw
