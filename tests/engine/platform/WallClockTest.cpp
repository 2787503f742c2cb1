/*
 * Checks the static wall clock with a fake time set, and the conversion between local and UTC
 * times under the system's zone. A fake clock holds a UTC moment and an offset in minutes, from
 * which Now and Today are worked out. Both the fake and the TZ variable belong to the whole
 * process, so the fixtures undo them after each test.
 */
#include "engine/platform/WallClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace eng {
namespace {

class WallClockTest : public ::testing::Test {
protected:
    // This runs even after a failed assertion, so a fake never reaches the next test.
    void TearDown() override { WallClock::ClearFake(); }
};

TEST_F(WallClockTest, FakeClockGivesLocalTimeFromUtcAndOffset) {
    // 22:46 UTC plus 480 minutes is 06:46 on the next day, so the local date differs from the UTC
    // one.
    WallClock::SetFake(DateTime(2026, 12, 30, 22, 46, 0, 0, DateTimeKind::Utc), 8 * 60);
    EXPECT_TRUE(WallClock::IsFake());
    EXPECT_EQ(WallClock::UtcNow(), DateTime(2026, 12, 30, 22, 46));
    EXPECT_EQ(WallClock::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(WallClock::Now(), DateTime(2026, 12, 31, 6, 46));
    EXPECT_EQ(WallClock::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(WallClock::Today(), DateTime(2026, 12, 31));
    EXPECT_EQ(WallClock::Today().Kind(), DateTimeKind::Local);

    // 06:46 plus 18 hours is 00:46, which carries the date into a new year.
    WallClock::Advance(TimeSpan::FromHours(18));
    EXPECT_EQ(WallClock::Now(), DateTime(2027, 1, 1, 0, 46));
    EXPECT_EQ(WallClock::Today(), DateTime(2027, 1, 1));

    WallClock::SetTimeZoneOffset(-10 * 60);
    EXPECT_EQ(WallClock::Now(), DateTime(2026, 12, 31, 6, 46));
    EXPECT_EQ(WallClock::UtcNow(), DateTime(2026, 12, 31, 16, 46));  // the clock itself did not move
    WallClock::Advance(-TimeSpan::FromDays(1));                       // a clock set back
    EXPECT_EQ(WallClock::Now(), DateTime(2026, 12, 30, 6, 46));
}

TEST_F(WallClockTest, OutOfRangeOffsetIsClampedWithAWarning) {
    Log::Clear();
    // 1440 minutes is cut to 840, so midnight UTC reads as 14:00.
    WallClock::SetFake(DateTime(2026, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc), 24 * 60);
    EXPECT_EQ(WallClock::Now(), DateTime(2026, 1, 1, 14, 0));
    EXPECT_TRUE(Log::Contains("out of range"));
}

TEST_F(WallClockTest, AdvanceWithoutAFakeChangesNothing) {
    Log::Clear();
    WallClock::Advance(TimeSpan::FromDays(1));
    EXPECT_FALSE(WallClock::IsFake());
    EXPECT_TRUE(Log::Contains("needs a fake clock"));
}

TEST_F(WallClockTest, ClearFakeReturnsToTheSystemClock) {
    WallClock::SetFake(DateTime(2001, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc), 60);
    WallClock::ClearFake();
    EXPECT_FALSE(WallClock::IsFake());
    // A tick is 100 nanoseconds, ten million to the second; the tolerance of 600e7 ticks is ten
    // minutes.
    const int64_t systemTicks = DateTime::UnixEpochTicks + static_cast<int64_t>(std::time(nullptr)) * 10'000'000;
    EXPECT_NEAR(static_cast<double>(WallClock::UtcNow().Ticks()), static_cast<double>(systemTicks), 600e7);
}

// The system zone, with daylight saving, set through a POSIX rule so no zone files are needed.
class SystemZoneTest : public WallClockTest {
protected:
    void SetUp() override {
        // The value is copied because setenv may invalidate the pointer from getenv. An empty
        // optional records that TZ was not set, so TearDown removes it again.
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
        setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
        // The C library has to be told to read TZ again, here and after restoring it.
        tzset();
    }
    void TearDown() override {
        if (saved_) setenv("TZ", saved_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
        // This override replaces the base TearDown, so the fake clock is cleared only if the base
        // is called here.
        WallClockTest::TearDown();
    }
    std::optional<std::string> saved_;
};

TEST_F(SystemZoneTest, UsesTheOffsetInEffectAtEachMoment) {
    const DateTime winter(2024, 1, 15, 12, 0, 0, 0, DateTimeKind::Utc);
    const DateTime summer(2024, 7, 15, 12, 0, 0, 0, DateTimeKind::Utc);
    // Noon UTC is 07:00 at five hours behind in winter, and 08:00 at four hours behind in summer.
    EXPECT_EQ(winter.ToLocalTime(), DateTime(2024, 1, 15, 7, 0));
    EXPECT_EQ(summer.ToLocalTime(), DateTime(2024, 7, 15, 8, 0));
    EXPECT_EQ(DateTime(2024, 1, 15, 7, 0, 0, 0, DateTimeKind::Local).ToUniversalTime(), winter);
    EXPECT_EQ(DateTime(2024, 7, 15, 8, 0, 0, 0, DateTimeKind::Local).ToUniversalTime(), summer);
    // Just before and after the spring switch (07:00 UTC on 2024-03-10).
    EXPECT_EQ(DateTime(2024, 3, 10, 6, 59, 0, 0, DateTimeKind::Utc).ToLocalTime(), DateTime(2024, 3, 10, 1, 59));
    // One minute after 01:59 the local clock shows 03:00, as the hour from 02:00 is skipped.
    EXPECT_EQ(DateTime(2024, 3, 10, 7, 0, 0, 0, DateTimeKind::Utc).ToLocalTime(), DateTime(2024, 3, 10, 3, 0));

    // A fake clock brings its own fixed zone.
    WallClock::SetFake(summer, 120);
    EXPECT_EQ(WallClock::Now(), DateTime(2024, 7, 15, 14, 0));
}

}  // namespace
}  // namespace eng
