/*
 * Converts between tick counts and calendar dates, moves instants by a span, and reads and writes
 * their text. Calendar work uses std::chrono's day count from 1970, shifted by kDaysToUnixEpoch to
 * the tick origin in year 1. Parsing walks a cursor once from left to right, lets FromParts judge
 * whether the date and time exist, and only then applies fraction and offset. Arithmetic clamps at
 * the ends of the range, while building from parts or text gives nothing instead.
 */
#include "platform/data/date_time.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace tw {
namespace {

// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kDaysToUnixEpoch = UtcDateTime::kUnixEpochTicks / TimeSpan::kTicksPerDay;

std::chrono::year_month_day CivilDate(int64_t ticks) {
    // Ticks are never negative here, so the division simply drops the time of day. Tick 0 gives
    // day -719162, which is 0001-01-01.
    const int64_t days = ticks / TimeSpan::kTicksPerDay - kDaysToUnixEpoch;
    return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{days}}};
}

int64_t ClampTicks(int64_t ticks) {
    if (ticks < 0) return 0;
    if (ticks > UtcDateTime::kMaxTicks) return UtcDateTime::kMaxTicks;
    return ticks;
}

// A small cursor over the text being parsed.
struct Cursor {
    std::string_view s;
    std::size_t i = 0;

    bool AtEnd() const { return i == s.size(); }
    bool Take(char c) {
        if (i < s.size() && s[i] == c) {
            ++i;
            return true;
        }
        return false;
    }
    bool IsDigit() const { return i < s.size() && s[i] >= '0' && s[i] <= '9'; }
    // Exactly n digits.
    bool Digits(int n, int& out) {
        // On failure the cursor stays behind the digits already read and `out` holds a partial
        // number, so callers must give up rather than try another form from there.
        out = 0;
        for (int k = 0; k < n; ++k) {
            if (!IsDigit()) return false;
            out = out * 10 + (s[i++] - '0');
        }
        return true;
    }
};

std::string_view Trim(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

}  // namespace

std::optional<UtcDateTime> UtcDateTime::FromParts(int year, int month, int day, int hour,
                                                  int minute, int second, int millisecond) {
    // Checked before the chrono types are built: month and day keep their value in a small
    // unsigned type that cannot hold every int.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) {
        return std::nullopt;
    }
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        millisecond < 0 || millisecond > 999) {
        return std::nullopt;
    }
    const std::chrono::year_month_day ymd{std::chrono::year{year},
                                          std::chrono::month{static_cast<unsigned>(month)},
                                          std::chrono::day{static_cast<unsigned>(day)}};
    // The check above lets day 31 through for every month; this one refuses dates such as 30
    // February, or 29 February in 2023.
    if (!ymd.ok()) return std::nullopt;
    // The chrono count is negative before 1970 and the shift makes it count from year 1:
    // 2000-01-01 is 10957 + 719162 = 730119.
    const int64_t days = std::chrono::sys_days{ymd}.time_since_epoch().count() + kDaysToUnixEpoch;
    return UtcDateTime(days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
                       minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond +
                       millisecond * TimeSpan::kTicksPerMillisecond);
}

UtcDateTime UtcDateTime::Now() {
    using namespace std::chrono;
    // The clock's own period varies between platforms, so it is brought to nanoseconds first; 100
    // of them make a tick.
    const auto since = duration_cast<nanoseconds>(system_clock::now().time_since_epoch());
    return UtcDateTime(ClampTicks(kUnixEpochTicks + since.count() / 100));
}

int UtcDateTime::Year() const {
    return static_cast<int>(CivilDate(ticks_).year());
}
int UtcDateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(ticks_).month()));
}
int UtcDateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(ticks_).day()));
}

UtcDateTime UtcDateTime::AddSeconds(double seconds) const {
    if (std::isnan(seconds)) return *this;
    // The cast below truncates toward zero, so half a unit is added away from zero: 1.2346 s is
    // 1234.6 ms, becomes 1235.1 and is cut to 1235.
    const double millis = seconds * 1000.0 + (seconds >= 0 ? 0.5 : -0.5);
    // Anything beyond the whole range lands on an end; this also keeps the cast defined.
    constexpr double kRangeMillis =
        static_cast<double>(kMaxTicks / TimeSpan::kTicksPerMillisecond) + 1.0;
    if (millis >= kRangeMillis) return MaxValue();
    if (millis <= -kRangeMillis) return MinValue();
    return *this + TimeSpan(static_cast<int64_t>(millis) * TimeSpan::kTicksPerMillisecond);
}

UtcDateTime UtcDateTime::operator+(TimeSpan span) const {
    // Both ticks are far inside int64's range only when the span is too; saturate first.
    const int64_t d = span.ticks();
    // A span longer than the whole range passes an end from any start. With the rest, the sum
    // stays within about 6.3e18, below int64's 9.2e18.
    if (d > kMaxTicks) return MaxValue();
    if (d < -kMaxTicks) return MinValue();
    return UtcDateTime(ClampTicks(ticks_ + d));
}

std::string UtcDateTime::ToIsoString() const {
    char buf[40];
    // The ticks left over within a second fill seven digits, so the zero padding matters: 5 ms is
    // 50000 ticks and prints as .0050000.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07lldZ", Year(), Month(), Day(),
                  Hour(), Minute(), Second(),
                  static_cast<long long>(ticks_ % TimeSpan::kTicksPerSecond));
    return buf;
}

std::optional<UtcDateTime> ParseServerDateTime(std::string_view text) {
    Cursor c{Trim(text)};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!c.Digits(4, year) || !c.Take('-') || !c.Digits(2, month) || !c.Take('-') ||
        !c.Digits(2, day)) {
        return std::nullopt;
    }
    int64_t fractionTicks = 0;
    int64_t offsetTicks = 0;
    // A date alone skips this block and keeps midnight and a zero offset.
    if (!c.AtEnd()) {
        if (!c.Take('T') && !c.Take(' ')) return std::nullopt;
        if (!c.Digits(2, hour) || !c.Take(':') || !c.Digits(2, minute) || !c.Take(':') ||
            !c.Digits(2, second)) {
            return std::nullopt;
        }
        if (c.Take('.')) {
            int digits = 0;
            // Each digit is worth a tenth of the one before: ".25" adds 2 x 1,000,000 and 5 x
            // 100,000 ticks. An eighth digit would be finer than a tick.
            int64_t scale = TimeSpan::kTicksPerSecond;
            while (c.IsDigit()) {
                if (++digits > 7) return std::nullopt;
                scale /= 10;
                fractionTicks += (c.s[c.i++] - '0') * scale;
            }
            if (digits == 0) return std::nullopt;
        }
        if (c.Take('Z')) {
            // UTC
        } else if (c.i < c.s.size() && (c.s[c.i] == '+' || c.s[c.i] == '-')) {
            const bool minus = c.s[c.i++] == '-';
            int oh = 0, om = 0;
            if (!c.Digits(2, oh)) return std::nullopt;
            // Minutes may be left out, but not half written: "+05:30", "+0530" and "+05" pass,
            // "+05:" and "+053" do not.
            if (c.Take(':')) {
                if (!c.Digits(2, om)) return std::nullopt;
            } else if (c.IsDigit() && !c.Digits(2, om)) {
                return std::nullopt;
            }
            // The widest offset is 14:00 either way, so "+14:00" passes and "+14:01" does not.
            if (oh > 14 || om > 59 || (oh == 14 && om != 0)) return std::nullopt;
            offsetTicks = oh * TimeSpan::kTicksPerHour + om * TimeSpan::kTicksPerMinute;
            if (minus) offsetTicks = -offsetTicks;
        }
    }
    if (!c.AtEnd()) return std::nullopt;
    // FromParts takes whole milliseconds at the finest, so the fraction is added afterwards in
    // ticks to keep all seven digits. With an offset of +02:00, 12:00 ends as 10:00 UTC.
    std::optional<UtcDateTime> local =
        UtcDateTime::FromParts(year, month, day, hour, minute, second);
    if (!local) return std::nullopt;
    // The local time minus its offset is the UTC instant; it must stay inside the range.
    return UtcDateTime::FromTicks(local->ticks() + fractionTicks - offsetTicks);
}

std::string_view EnglishMonthName(int month) {
    static constexpr std::string_view kNames[] = {"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};
    if (month < 1 || month > 12) return {};
    return kNames[month - 1];
}

}  // namespace tw
