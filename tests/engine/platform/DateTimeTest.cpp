#include "engine/platform/DateTime.h"

#include <gtest/gtest.h>

using eng::DateTime;
using eng::TimeSpan;

TEST(DateTime, PartsTicksAndFormatsAgree) {
    DateTime t(2024, 2, 29, 7, 5, 9);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 2);
    EXPECT_EQ(t.Day(), 29);
    EXPECT_EQ(t.ToString("yyyy/MM/dd HH:mm"), "2024/02/29 07:05");
    EXPECT_EQ(t.ToString("MM/dd HH:mm:ss"), "02/29 07:05:09");
    EXPECT_EQ(t.AddDays(1).Date(), DateTime(2024, 3, 1));
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(1601, 1, 1).ToFileTimeUtc(), 0);
    EXPECT_EQ(DateTime::MaxValue().ToString("yyyy/MM/dd"), "9999/12/31");
    EXPECT_FALSE(DateTime::FromParts(2023, 2, 29));
    EXPECT_EQ(DateTime(2023, 13, 1), DateTime::MinValue());
    EXPECT_EQ((DateTime(2024, 1, 2) - DateTime(2024, 1, 1)).TotalHours(), 24);
}

TEST(DateTime, TheWallClockCanBeReplaced) {
    auto clock = std::make_shared<eng::FakeClock>(DateTime(2024, 5, 1, 8, 0, 0), TimeSpan::FromHours(8));
    eng::WallClock::Install(clock);
    EXPECT_EQ(eng::WallClock::Now(), DateTime(2024, 5, 1, 8, 0, 0));
    EXPECT_EQ(eng::WallClock::UtcNow(), DateTime(2024, 5, 1, 0, 0, 0));
    clock->Advance(TimeSpan::FromMinutes(90));
    EXPECT_EQ(eng::WallClock::Now().ToString("HH:mm"), "09:30");
    eng::WallClock::Install(nullptr);
}
