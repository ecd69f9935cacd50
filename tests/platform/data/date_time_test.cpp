/*
 * Checks the date types against fixed tick counts, calendar parts and server texts. A tick is 100
 * nanoseconds and tick 0 is the start of year 1; subtracting two points in time gives a TimeSpan.
 * Invalid parts, ticks or texts give an empty result, while AddSeconds stops at the ends of the
 * range. Many checks build their dates through FromParts, so when several fail, look at the first
 * test before the others.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

#include "platform/data/date_time.h"

namespace tw {
namespace {

constexpr int64_t kSecond = TimeSpan::kTicksPerSecond;

// The parts must form a real date, because the result is dereferenced without a check; refusals
// are tested on FromParts itself.
UtcDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return *UtcDateTime::FromParts(y, mo, d, h, mi, s, ms);
}

TEST(UtcDateTime, KnownDatesHaveTheirTicksAndComponents) {
    // The rows pin down the calendar: tick 0, the Unix epoch, 29 February in 2000, which is a leap
    // year because 400 divides it, and the last millisecond of year 9999.
    const struct {
        int y, mo, d, h, mi, s, ms;
        int64_t ticks;
    } cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 0},
        {1970, 1, 1, 0, 0, 0, 0, 621355968000000000},
        {2000, 2, 29, 23, 59, 59, 0, 630874655990000000},
        {2018, 3, 3, 12, 0, 0, 0, 636556752000000000},
        {9999, 12, 31, 23, 59, 59, 999, 3155378975999990000},
    };
    for (const auto& c : cases) {
        auto t = UtcDateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
        ASSERT_TRUE(t) << c.y;
        EXPECT_EQ(t->ticks(), c.ticks) << c.y;
        EXPECT_EQ(t->Year(), c.y);
        EXPECT_EQ(t->Month(), c.mo);
        EXPECT_EQ(t->Day(), c.d);
        EXPECT_EQ(t->Hour(), c.h);
        EXPECT_EQ(t->Minute(), c.mi);
        EXPECT_EQ(t->Second(), c.s);
        EXPECT_EQ(t->Millisecond(), c.ms);
    }
    EXPECT_EQ(UtcDateTime{}, UtcDateTime::MinValue());
    EXPECT_EQ(At(2018, 3, 3, 12).ToIsoString(), "2018-03-03T12:00:00.0000000Z");
}

TEST(UtcDateTime, DatesThatDoNotExistGiveNothing) {
    EXPECT_FALSE(UtcDateTime::FromParts(2019, 2, 29));
    EXPECT_FALSE(UtcDateTime::FromParts(1900, 2, 29));
    EXPECT_FALSE(UtcDateTime::FromParts(2018, 4, 31));
    EXPECT_FALSE(UtcDateTime::FromParts(2018, 13, 1));
    EXPECT_FALSE(UtcDateTime::FromParts(0, 12, 31));
    EXPECT_FALSE(UtcDateTime::FromParts(10000, 1, 1));
    EXPECT_FALSE(UtcDateTime::FromParts(2018, 1, 1, 24));
    EXPECT_FALSE(UtcDateTime::FromTicks(-1));
    // kMaxTicks is itself valid; the first refused value is one above it.
    EXPECT_FALSE(UtcDateTime::FromTicks(UtcDateTime::kMaxTicks + 1));
    EXPECT_TRUE(UtcDateTime::FromTicks(UtcDateTime::kMaxTicks));
}

TEST(UtcDateTime, NowIsTheSystemClock) {
    const int64_t unixSeconds = std::chrono::duration_cast<std::chrono::seconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count();
    // The cast drops the fraction of a second, so expected can lag the clock by almost a second;
    // the margin of two seconds also covers the time between the two clock readings.
    const int64_t expected = UtcDateTime::kUnixEpochTicks + unixSeconds * kSecond;
    EXPECT_LT(std::llabs(UtcDateTime::Now().ticks() - expected), 2 * kSecond);
}

TEST(UtcDateTime, AddSecondsRoundsToTheMillisecondAndStaysInRange) {
    const UtcDateTime base = At(2018, 3, 3, 12);
    // There are 10,000 ticks in a millisecond. 0.0625 s is 62.5 ms and becomes 63 ms, or 630,000
    // ticks; 0.0004 s is 0.4 ms and becomes 0. NaN adds nothing.
    const struct {
        double seconds;
        int64_t ticks;
    } cases[] = {
        {1.0, kSecond},          {0.0625, 63 * 10'000},  // 62.5 ms: halves round away from zero
        {-0.0625, -63 * 10'000}, {0.0004, 0},           {86400.25, 86400 * kSecond + 250 * 10'000},
        {std::nan(""), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ((base.AddSeconds(c.seconds) - base).ticks(), c.ticks) << c.seconds;
    }
    // A double this large does not fit in 64-bit ticks, and converting it would be undefined, so
    // the limit has to apply before the conversion.
    EXPECT_EQ(base.AddSeconds(1e300), UtcDateTime::MaxValue());
    EXPECT_EQ(base.AddSeconds(-1e300), UtcDateTime::MinValue());
    EXPECT_EQ(UtcDateTime::MaxValue().AddSeconds(1), UtcDateTime::MaxValue());
    EXPECT_EQ(UtcDateTime::MinValue().AddSeconds(-1), UtcDateTime::MinValue());
}

TEST(UtcDateTime, WholeDaysAreTruncatedTowardZero) {
    const UtcDateTime t = At(2018, 3, 3, 12);
    EXPECT_EQ(WholeDaysBetween(t, t.AddSeconds(86399.999)), 0);
    EXPECT_EQ(WholeDaysBetween(t, t.AddSeconds(86400)), 1);
    EXPECT_EQ(WholeDaysBetween(t, t.AddSeconds(3.5 * 86400)), 3);
    // Minus 23 hours gives 0, where rounding down would give -1.
    EXPECT_EQ(WholeDaysBetween(t, t.AddSeconds(-23 * 3600)), 0);
    EXPECT_EQ(WholeDaysBetween(t, t.AddSeconds(-25 * 3600)), -1);
    EXPECT_EQ(WholeDaysBetween(At(2016, 2, 28), At(2016, 3, 1)), 2) << "leap day";
}

TEST(TimeSpan, ComponentsCarryTheSignOfTheSpan) {
    const UtcDateTime now = At(2018, 3, 3, 12);
    const UtcDateTime end = At(2018, 3, 5, 16, 5, 6, 700);
    const TimeSpan left = end - now;
    EXPECT_EQ(left.Days(), 2);
    EXPECT_EQ(left.Hours(), 4);
    EXPECT_EQ(left.Minutes(), 5);
    EXPECT_EQ(left.Seconds(), 6);
    EXPECT_EQ(left.Milliseconds(), 700);
    const TimeSpan past = now - end;
    EXPECT_EQ(past.Days(), -2);
    EXPECT_EQ(past.Hours(), -4);
    EXPECT_EQ(past.Minutes(), -5);
    EXPECT_EQ(past.Seconds(), -6);
    // Thirty seconds ago has 0 days and 0 minutes, so the sign shows in Seconds alone; Days or
    // Minutes cannot tell whether a moment has passed.
    const TimeSpan justPast = TimeSpan::FromSeconds(-30);
    EXPECT_EQ(justPast.Days(), 0);
    EXPECT_EQ(justPast.Minutes(), 0);
    EXPECT_EQ(justPast.Seconds(), -30);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
}

TEST(ServerDateTime, ParsesTheServersTexts) {
    // A text without an offset is read as UTC. An offset is subtracted: 14:30 at +02:30 is 12:00,
    // and 23:00 at -14:00 is 13:00 on the next day.
    const struct {
        const char* text;
        UtcDateTime expected;
    } cases[] = {
        {"2018-03-03 12:00:00", At(2018, 3, 3, 12)},
        {"2018-03-03T12:00:00", At(2018, 3, 3, 12)},
        {"2018-03-03T12:00:00Z", At(2018, 3, 3, 12)},
        {"  2018-03-03 12:00:00 ", At(2018, 3, 3, 12)},
        {"2018-03-03T12:00:00.5Z", At(2018, 3, 3, 12, 0, 0, 500)},
        {"2018-03-03 12:00:00.250", At(2018, 3, 3, 12, 0, 0, 250)},
        {"2018-03-03T14:30:00+02:30", At(2018, 3, 3, 12)},
        {"2018-03-03T07:00:00-0500", At(2018, 3, 3, 12)},
        {"2018-03-03T13:00:00+01", At(2018, 3, 3, 12)},
        {"2018-03-03T23:00:00-14:00", At(2018, 3, 4, 13)},
        {"2018-03-03", At(2018, 3, 3)},
        {"2016-02-29 00:00:00", At(2016, 2, 29)},
    };
    for (const auto& c : cases) {
        auto t = ParseServerDateTime(c.text);
        ASSERT_TRUE(t) << c.text;
        EXPECT_EQ(*t, c.expected) << c.text << " gave " << t->ToIsoString();
    }
    // Seven fraction digits are exactly ticks, so .1234567 of a second is 1,234,567 ticks and
    // nothing is rounded to milliseconds.
    auto fine = ParseServerDateTime("2018-03-03T12:00:00.1234567Z");
    ASSERT_TRUE(fine);
    EXPECT_EQ((*fine - At(2018, 3, 3, 12)).ticks(), 1234567);
}

TEST(ServerDateTime, TextsThatDoNotParseGiveNothing) {
    // Near the range ends the offset decides: 00:30 on the first day at +01:00 would fall before
    // tick 0, and the last second of 9999 at -01:00 past the maximum. Eight fraction digits are
    // finer than a tick. The last text starts with a full-width digit.
    for (const char* text : {"",
                             "yesterday",
                             "2018-3-3",
                             "18-03-03",
                             "2018/03/03 12:00:00",
                             "2018-02-29 12:00:00",
                             "2018-03-03 24:00:00",
                             "2018-03-03 12:60:00",
                             "2018-03-03 12:00:60",
                             "2018-03-03T12:00",
                             "2018-03-03T12:00:00.",
                             "2018-03-03T12:00:00.12345678",
                             "2018-03-03T12:00:00+15:00",
                             "2018-03-03T12:00:00+01:60",
                             "2018-03-03T12:00:00+1",
                             "2018-03-03T12:00:00Z+01:00",
                             "2018-03-03 12:00:00x",
                             "2018-03-03T12:00:00 Z",
                             "0001-01-01T00:30:00+01:00",
                             "9999-12-31T23:59:59-01:00",
                             "２018-03-03"}) {
        EXPECT_FALSE(ParseServerDateTime(text)) << text;
    }
}

TEST(EnglishMonthName, NamesTheTwelveMonths) {
    EXPECT_EQ(EnglishMonthName(1), "January");
    EXPECT_EQ(EnglishMonthName(3), "March");
    EXPECT_EQ(EnglishMonthName(9), "September");
    EXPECT_EQ(EnglishMonthName(12), "December");
    // Months outside 1 to 12 give an empty name.
    EXPECT_EQ(EnglishMonthName(0), "");
    EXPECT_EQ(EnglishMonthName(13), "");
}

}  // namespace
}  // namespace tw
