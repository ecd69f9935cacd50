#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/time_span.h"

namespace tw {

// A UTC instant held as 100 ns ticks since 0001-01-01 00:00:00, the unit of the save
// format's date-time. The range is 0001-01-01 to 9999-12-31 23:59:59.9999999; every
// operation keeps the value inside it (results past an end are clamped to that end).
// The default value is the minimum, 0001-01-01 00:00.
class UtcDateTime {
  public:
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
    // Ticks of 1970-01-01 00:00, the start of the system clock.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    constexpr UtcDateTime() = default;
    // Ticks outside the range give nothing.
    static constexpr std::optional<UtcDateTime> FromTicks(int64_t ticks) {
        if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
        return UtcDateTime(ticks);
    }
    // A calendar date and time of day; nothing when a part is out of range.
    static std::optional<UtcDateTime> FromParts(int year, int month, int day, int hour = 0,
                                                int minute = 0, int second = 0,
                                                int millisecond = 0);
    static constexpr UtcDateTime MinValue() { return UtcDateTime(0); }
    static constexpr UtcDateTime MaxValue() { return UtcDateTime(kMaxTicks); }
    // The system clock's current UTC time.
    static UtcDateTime Now();

    constexpr int64_t ticks() const { return ticks_; }
    int Year() const;
    int Month() const;  // 1..12
    int Day() const;    // 1..31
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerSecond % 60); }
    int Millisecond() const {
        return static_cast<int>(ticks_ / TimeSpan::kTicksPerMillisecond % 1000);
    }

    // Adds seconds given as a double, rounded to the nearest millisecond (halves away from
    // zero). A value that is not a number adds nothing.
    UtcDateTime AddSeconds(double seconds) const;
    UtcDateTime operator+(TimeSpan span) const;
    UtcDateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(UtcDateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr auto operator<=>(const UtcDateTime&) const = default;

    // "yyyy-MM-ddTHH:mm:ss.fffffffZ"; for logs and tests.
    std::string ToIsoString() const;

  private:
    constexpr explicit UtcDateTime(int64_t ticks) : ticks_(ticks) {}
    int64_t ticks_ = 0;
};

// Whole days from `from` to `to`: the day part of the difference, truncated toward zero.
inline int32_t WholeDaysBetween(UtcDateTime from, UtcDateTime to) {
    return (to - from).Days();
}

// Reads a date-time text of the game server: ISO 8601 "yyyy-MM-ddTHH:mm:ss" with an
// optional fraction of 1 to 7 digits and an optional "Z" or offset ("+hh:mm", "+hhmm",
// "+hh"), the same with a space instead of "T" (as in "yyyy-MM-dd HH:mm:ss"), or a date
// alone (midnight). A text without a zone is taken as UTC. Surrounding spaces are allowed.
// Anything else, or a date or time that does not exist, gives nothing.
std::optional<UtcDateTime> ParseServerDateTime(std::string_view text);

// The English name of a month, 1 "January" to 12 "December"; "" outside that range.
std::string_view EnglishMonthName(int month);

}  // namespace tw
