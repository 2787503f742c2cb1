#include "engine/platform/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/WallClock.h"

namespace eng {
namespace {

TEST(DateTime, TicksOfKnownDates) {
    struct Case {
        DateTime date;
        int64_t ticks;
    } cases[] = {
        {DateTime(1, 1, 1), 0},
        {DateTime(1970, 1, 1), DateTime::UnixEpochTicks},
        {DateTime(1601, 1, 1), DateTime::FileTimeEpochTicks},
        {DateTime(2000, 1, 1), 630822816000000000},
        {DateTime(2024, 1, 5, 12, 30), 638400546000000000},
        {DateTime(9999, 12, 31, 23, 59, 59, 999), DateTime::MaxTicks - 9999},
    };
    for (const auto& c : cases) EXPECT_EQ(c.date.Ticks(), c.ticks) << c.date.ToString();
}

TEST(DateTime, FieldsRoundTripThroughTicks) {
    struct Case {
        int y, mo, d, h, mi, s, ms, dayOfWeek, dayOfYear;
    } cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 1, 1},             // a Monday
        {1900, 2, 28, 23, 59, 59, 999, 3, 59},   // 1900 is not a leap year
        {1900, 3, 1, 0, 0, 0, 0, 4, 60},
        {2000, 2, 29, 12, 0, 0, 0, 2, 60},       // 2000 is
        {2000, 12, 31, 1, 2, 3, 4, 0, 366},
        {2024, 3, 1, 0, 0, 0, 0, 5, 61},
        {2026, 12, 30, 6, 46, 0, 0, 3, 364},
        {9999, 12, 31, 23, 59, 59, 999, 5, 365},
    };
    for (const auto& c : cases) {
        DateTime d(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
        SCOPED_TRACE(d.ToString("yyyy-MM-dd HH:mm:ss.fff"));
        DateTime back(d.Ticks());
        EXPECT_EQ(back.Year(), c.y);
        EXPECT_EQ(back.Month(), c.mo);
        EXPECT_EQ(back.Day(), c.d);
        EXPECT_EQ(back.Hour(), c.h);
        EXPECT_EQ(back.Minute(), c.mi);
        EXPECT_EQ(back.Second(), c.s);
        EXPECT_EQ(back.Millisecond(), c.ms);
        EXPECT_EQ(back.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(back.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(back.Date(), DateTime(c.y, c.mo, c.d));
        EXPECT_EQ(back.TimeOfDay(), TimeSpan(0, c.h, c.mi, c.s, c.ms));
    }
}

TEST(DateTime, EveryDayOfFourHundredYearsRoundTrips) {
    // One full Gregorian cycle: each day's fields must rebuild the same day.
    DateTime d(2000, 1, 1);
    for (int i = 0; i < 146097; ++i, d = d.AddDays(1)) {
        ASSERT_EQ(DateTime(d.Year(), d.Month(), d.Day()).Ticks(), d.Ticks()) << i;
        ASSERT_EQ(d.DayOfWeek(), (6 + i) % 7) << i;  // 2000-01-01 was a Saturday
    }
    EXPECT_EQ(d, DateTime(2400, 1, 1));
}

TEST(DateTime, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 12), 31);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 13), 0);
}

TEST(DateTime, InvalidFieldsAreRejectedOrClampedWithAWarning) {
    struct Case {
        int y, mo, d, h, mi, s, ms;
        DateTime clamped;
    } cases[] = {
        {2023, 2, 29, 0, 0, 0, 0, DateTime(2023, 2, 28)},
        {2024, 4, 31, 0, 0, 0, 0, DateTime(2024, 4, 30)},
        {2024, 13, 1, 0, 0, 0, 0, DateTime(2024, 12, 1)},
        {2024, 0, 0, 0, 0, 0, 0, DateTime(2024, 1, 1)},
        {0, 1, 1, 0, 0, 0, 0, DateTime(1, 1, 1)},
        {10000, 1, 1, 0, 0, 0, 0, DateTime(9999, 1, 1)},
        {2024, 1, 1, 24, 60, 60, 1000, DateTime(2024, 1, 1, 23, 59, 59, 999)},
        {2024, 1, 1, -1, -1, -1, -1, DateTime(2024, 1, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clamped.ToString());
        EXPECT_FALSE(DateTime::TryCreate(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms));
        Log::Clear();
        EXPECT_EQ(DateTime(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms), c.clamped);
        EXPECT_TRUE(Log::Contains("invalid date or time"));
    }
    EXPECT_TRUE(DateTime::TryCreate(2024, 2, 29));

    Log::Clear();
    EXPECT_EQ(DateTime(int64_t{-1}).Ticks(), 0);
    EXPECT_EQ(DateTime(DateTime::MaxTicks + 1).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(Log::Count("out of range"), 2u);
    EXPECT_FALSE(DateTime::TryFromTicks(-1));
    EXPECT_TRUE(DateTime::TryFromTicks(DateTime::MaxTicks));
}

TEST(DateTime, AddingMonthsAndYearsClampsTheDay) {
    struct Case {
        DateTime from;
        int months;
        DateTime expected;
    } cases[] = {
        {DateTime(2024, 1, 31, 8, 15), 1, DateTime(2024, 2, 29, 8, 15)},
        {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
        {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
        {DateTime(2024, 12, 15), 1, DateTime(2025, 1, 15)},
        {DateTime(2024, 1, 15), -13, DateTime(2022, 12, 15)},
        {DateTime(2024, 5, 31), 0, DateTime(2024, 5, 31)},
        {DateTime(2024, 2, 29), 12, DateTime(2025, 2, 28)},
        {DateTime(2024, 2, 29), 48, DateTime(2028, 2, 29)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.from.AddMonths(c.months), c.expected) << c.from.ToString();
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(-4), DateTime(2020, 2, 29));
}

TEST(DateTime, ArithmeticAcrossMonthAndYearEnds) {
    const DateTime d(2023, 12, 31, 23, 30);
    EXPECT_EQ(d.AddMinutes(30), DateTime(2024, 1, 1));
    EXPECT_EQ(d.AddHours(24.5), DateTime(2024, 1, 2));
    EXPECT_EQ(d.AddDays(1.5), DateTime(2024, 1, 2, 11, 30));
    EXPECT_EQ(d.AddDays(-365), DateTime(2022, 12, 31, 23, 30));
    EXPECT_EQ(d.AddSeconds(0.25).Millisecond(), 250);
    EXPECT_EQ(d.AddMilliseconds(1).Millisecond(), 1);
    EXPECT_EQ(d.AddTicks(1).Ticks(), d.Ticks() + 1);
    EXPECT_EQ(DateTime(2024, 2, 28).AddDays(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2023, 2, 28).AddDays(1), DateTime(2023, 3, 1));

    EXPECT_EQ(d + TimeSpan::FromMinutes(30), DateTime(2024, 1, 1));
    EXPECT_EQ(d - TimeSpan::FromHours(23.5), DateTime(2023, 12, 31));
    const TimeSpan span = DateTime(2024, 3, 1) - DateTime(2024, 2, 1);
    EXPECT_EQ(span.Days(), 29);
    EXPECT_DOUBLE_EQ((DateTime(2024, 1, 1) - DateTime(2024, 1, 2, 12, 0)).TotalDays(), -1.5);

    DateTime m = d;
    m += TimeSpan::FromHours(1);
    m -= TimeSpan::FromMinutes(30);
    EXPECT_EQ(m, DateTime(2024, 1, 1));
}

TEST(DateTime, ArithmeticSaturatesAtTheEnds) {
    // "Ten minutes before a time never set" stays the earliest time, never wraps.
    EXPECT_EQ(DateTime::MinValue() - TimeSpan::FromMinutes(10), DateTime::MinValue());
    EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().AddTicks(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MaxValue() + TimeSpan::MaxValue(), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue() - TimeSpan::MinValue(), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MaxValue().AddMonths(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime(1, 3, 1).AddMonths(-3), DateTime::MinValue());
    EXPECT_EQ(DateTime(2024, 1, 1).AddYears(INT32_MAX), DateTime::MaxValue());
    EXPECT_EQ(DateTime(2024, 1, 1).AddYears(INT32_MIN), DateTime::MinValue());
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(1e300), DateTime::MaxValue());
    EXPECT_EQ((DateTime::MaxValue() - DateTime::MinValue()).Ticks(), DateTime::MaxTicks);
}

TEST(DateTime, ComparisonsIgnoreKind) {
    const DateTime a(2024, 1, 1), b(2024, 1, 2);
    EXPECT_LT(a, b);
    EXPECT_LE(a, a);
    EXPECT_GT(b, a);
    EXPECT_NE(a, b);
    EXPECT_EQ(a, a.WithKind(DateTimeKind::Utc));
    EXPECT_EQ(a.WithKind(DateTimeKind::Local).Kind(), DateTimeKind::Local);
    EXPECT_EQ(a.AddDays(1).WithKind(DateTimeKind::Utc).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime(), DateTime::MinValue());
}

TEST(DateTime, FormatsCustomPatterns) {
    const DateTime d(2026, 3, 5, 6, 7, 8, 91);
    const DateTime pm(2026, 12, 30, 18, 46, 0);
    struct Case {
        DateTime date;
        const char* pattern;
        const char* text;
    } cases[] = {
        {d, "yyyy/MM/dd HH:mm", "2026/03/05 06:07"},
        {d, "yyyy-MM-dd", "2026-03-05"},
        {d, "HH:mm:ss", "06:07:08"},
        {d, "yyyy.MM.dd HH:mm:ss", "2026.03.05 06:07:08"},
        {d, "MM/dd HH:mm", "03/05 06:07"},
        {d, "MM月dd日", "03月05日"},
        {d, "yy M d H:m:s", "26 3 5 6:7:8"},
        {d, "ss.fff", "08.091"},
        {d, "f ff fffffff", "0 09 0910000"},
        {d, "hh:mm tt", "06:07 AM"},
        {pm, "h:mm tt", "6:46 PM"},
        {DateTime(2026, 1, 1, 0, 5), "h:mm t", "12:05 A"},
        {d, "ddd dddd MMM MMMM", "Thu Thursday Mar March"},
        {d, "'yyyy' \"MM\" \\d", "yyyy MM d"},
        {d, "%d", "5"},
        {DateTime(7, 1, 1), "yyyy y yy", "0007 7 07"},
        {d, "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.date.ToString(c.pattern), c.text) << c.pattern;
    EXPECT_EQ(DateTime(2026, 12, 30, 6, 46, 0).ToString(), "2026/12/30 06:46:00");
    EXPECT_EQ(DateTime::MinValue().ToString(), "0001/01/01 00:00:00");
}

TEST(DateTime, ParsesTheCommonForms) {
    struct Case {
        const char* text;
        DateTime expected;
    } cases[] = {
        {"2026/12/30 06:46:00", DateTime(2026, 12, 30, 6, 46)},
        {"2026-12-30 06:46:05", DateTime(2026, 12, 30, 6, 46, 5)},
        {"2026/1/2", DateTime(2026, 1, 2)},
        {"2026.01.02 23:59:59", DateTime(2026, 1, 2, 23, 59, 59)},
        {"2026/1/2 6:07", DateTime(2026, 1, 2, 6, 7)},
        {"2026-01-02T06:07:08.5", DateTime(2026, 1, 2, 6, 7, 8, 500)},
        {"  2024/2/29  ", DateTime(2024, 2, 29)},
        {"0001/01/01 00:00:00", DateTime::MinValue()},
    };
    for (const auto& c : cases) {
        auto parsed = DateTime::TryParse(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
    }
    EXPECT_EQ(DateTime::TryParse("9999/12/31 23:59:59.9999999")->Ticks(), DateTime::MaxTicks);
}

TEST(DateTime, ParseRejectsMalformedText) {
    const char* rejects[] = {
        "", "   ", "2026", "2026/12", "2026/12/", "26/12/30", "2026/12-30", "2026/13/01", "2023/02/29",
        "2026/12/30 24:00:00", "2026/12/30 12:60", "2026/12/30 12", "2026/12/30 12:00:", "2026/12/30 12:00:00.",
        "2026/12/30 12:00:00.12345678", "2026/12/30x", "2026/12/30 12:00 PM", "20266/1/1", "2026/123/1",
        "abcd/ef/gh", "2026/12/30\n12:00", "0000/01/01",
    };
    for (const char* text : rejects) EXPECT_FALSE(DateTime::TryParse(text)) << '"' << text << '"';
}

TEST(DateTime, FormatAndParseRoundTrip) {
    for (DateTime d : {DateTime(2026, 12, 30, 6, 46), DateTime(2024, 2, 29, 23, 59, 59), DateTime(1, 1, 1),
                       DateTime(9999, 12, 31, 23, 59, 59)}) {
        for (const char* pattern : {"yyyy/MM/dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss", "yyyy.MM.dd HH:mm:ss"}) {
            auto parsed = DateTime::TryParse(d.ToString(pattern));
            ASSERT_TRUE(parsed) << d.ToString(pattern);
            EXPECT_EQ(*parsed, d);
        }
    }
}

class DateTimeZone : public ::testing::Test {
protected:
    void TearDown() override { WallClock::ClearFake(); }
};

TEST_F(DateTimeZone, ConvertsThroughTheCurrentOffset) {
    WallClock::SetFake(DateTime(2026, 12, 30, 22, 30, 0, 0, DateTimeKind::Utc), 8 * 60);
    const DateTime utc(2026, 12, 31, 20, 0, 0, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local, DateTime(2027, 1, 1, 4, 0));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToLocalTime(), local);  // already local
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc.ToUniversalTime(), utc);
    // Unspecified counts as UTC going to local and as local going to UTC.
    const DateTime plain(2026, 1, 1, 12, 0);
    EXPECT_EQ(plain.ToLocalTime(), DateTime(2026, 1, 1, 20, 0));
    EXPECT_EQ(plain.ToUniversalTime(), DateTime(2026, 1, 1, 4, 0));

    WallClock::SetTimeZoneOffset(-5 * 60 - 30);
    EXPECT_EQ(utc.ToLocalTime(), DateTime(2026, 12, 31, 14, 30));
    // Near the ends the conversion saturates instead of leaving the range.
    EXPECT_EQ(DateTime::MinValue().WithKind(DateTimeKind::Utc).ToLocalTime(), DateTime::MinValue());
}

TEST_F(DateTimeZone, FileTimesAreUtcIntervalsSince1601) {
    WallClock::SetFake(DateTime(2026, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc), 8 * 60);
    const DateTime local(2024, 1, 5, 20, 30, 0, 0, DateTimeKind::Local);  // 12:30 UTC
    const int64_t fileTime = local.ToFileTime();
    EXPECT_EQ(fileTime, DateTime(2024, 1, 5, 12, 30).Ticks() - DateTime::FileTimeEpochTicks);
    auto back = DateTime::FromFileTime(fileTime);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, local);
    EXPECT_EQ(back->Kind(), DateTimeKind::Local);
    EXPECT_FALSE(DateTime::FromFileTime(INT64_MAX));
    EXPECT_FALSE(DateTime::FromFileTime(-DateTime::FileTimeEpochTicks - 1));
}

TEST(TimeSpan, TotalsAndComponents) {
    const TimeSpan t(1, 2, 3, 4, 500);
    EXPECT_EQ(t.Days(), 1);
    EXPECT_EQ(t.Hours(), 2);
    EXPECT_EQ(t.Minutes(), 3);
    EXPECT_EQ(t.Seconds(), 4);
    EXPECT_EQ(t.Milliseconds(), 500);
    EXPECT_DOUBLE_EQ(t.TotalSeconds(), 93784.5);
    EXPECT_DOUBLE_EQ(t.TotalMinutes(), 93784.5 / 60);
    EXPECT_DOUBLE_EQ(t.TotalHours(), 93784.5 / 3600);
    EXPECT_DOUBLE_EQ(t.TotalDays(), 93784.5 / 86400);
    EXPECT_DOUBLE_EQ(t.TotalMilliseconds(), 93784500);
    EXPECT_EQ(t.ToString(), "1.02:03:04.5000000");

    const TimeSpan neg = -t;
    EXPECT_EQ(neg.Days(), -1);
    EXPECT_EQ(neg.Hours(), -2);
    EXPECT_EQ(neg.Milliseconds(), -500);
    EXPECT_EQ(neg.Duration(), t);
    EXPECT_EQ(neg.ToString(), "-1.02:03:04.5000000");
    EXPECT_EQ(TimeSpan::FromMinutes(90).ToString(), "01:30:00");
    EXPECT_EQ(TimeSpan(0, 0, 90, 0), TimeSpan::FromHours(1.5));  // components of any size carry over
}

TEST(TimeSpan, FactoriesArithmeticAndComparisons) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00001).Ticks(), 0);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.0001).Ticks(), 1);
    EXPECT_EQ(TimeSpan::FromMinutes(2), TimeSpan::FromSeconds(120));
    EXPECT_EQ(TimeSpan::FromHours(48), TimeSpan::FromDays(2));
    EXPECT_EQ(TimeSpan::FromDays(-0.5), -TimeSpan::FromHours(12));
    EXPECT_EQ(TimeSpan::FromMinutes(10) + TimeSpan::FromMinutes(5), TimeSpan::FromMinutes(15));
    EXPECT_EQ(TimeSpan::FromMinutes(10) - TimeSpan::FromMinutes(15), TimeSpan::FromMinutes(-5));
    EXPECT_EQ(TimeSpan::FromMinutes(10) * 1.5, TimeSpan::FromMinutes(15));
    EXPECT_EQ(TimeSpan::FromMinutes(10) / 4, TimeSpan::FromSeconds(150));
    EXPECT_LT(TimeSpan::FromMinutes(10), TimeSpan::FromMinutes(11));
    EXPECT_GE(TimeSpan::FromHours(2), TimeSpan::FromMinutes(120));
    EXPECT_EQ(TimeSpan::Zero(), TimeSpan());
}

TEST(TimeSpan, OverflowSaturatesAndNanIsZero) {
    EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue() - TimeSpan(1), TimeSpan::MinValue());
    EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromDays(-1e300), TimeSpan::MinValue());
    EXPECT_EQ(TimeSpan(INT32_MAX, 0, 0, 0), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromHours(1) / 0.0, TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromHours(-1) / 0.0, TimeSpan::MinValue());
    EXPECT_EQ(TimeSpan::MinValue().ToString(), "-10675199.02:48:05.4775808");
    Log::Clear();
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan::Zero());
    EXPECT_TRUE(Log::Contains("not a number"));
}

}  // namespace
}  // namespace eng
