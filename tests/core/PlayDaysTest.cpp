#include <gtest/gtest.h>

#include "core/PlayDays.h"

namespace {

using eng::DateTime;

const DateTime kNow(2024, 3, 1, 9, 0, 0);

TEST(PlayDaysTest, FirstLoginOnAnEarlierCalendarDate) {
    EXPECT_TRUE(PlayDays::IsFirstLoginToday(DateTime(2024, 2, 29, 23, 59, 0), kNow));
    EXPECT_TRUE(PlayDays::IsFirstLoginToday(DateTime(), kNow));  // never played
    EXPECT_FALSE(PlayDays::IsFirstLoginToday(DateTime(2024, 3, 1, 0, 0, 0), kNow));
    // The clock was set back before the last play.
    EXPECT_FALSE(PlayDays::IsFirstLoginToday(DateTime(2024, 3, 5, 8, 0, 0), kNow));
}

TEST(PlayDaysTest, ConsecutiveDaysCompareCalendarDates) {
    struct Case {
        DateTime lastPlay;
        int expected;
    };
    const Case cases[] = {
        {DateTime(2024, 2, 29, 23, 0, 0), 5},  // yesterday late: the run goes on
        {DateTime(2024, 2, 29, 0, 1, 0), 5},   // yesterday just after midnight
        {DateTime(2024, 2, 28, 23, 0, 0), 1},  // the day before yesterday: a new run
        {DateTime(2024, 2, 27, 9, 0, 0), 1},   // three days ago
        {DateTime(2023, 3, 1, 9, 0, 0), 1},    // a year ago, another day of the year
        {DateTime(2024, 3, 1, 7, 0, 0), 4},    // today already: unchanged
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayDays::NextConGameDay(4, c.lastPlay, kNow), c.expected) << c.lastPlay.ToString();
}

TEST(PlayDaysTest, SameDayOfYearInAnotherYearIsNotToday) {
    // 2023-12-31 and 2024-12-30 are both day 365 of their year.
    const DateTime now(2024, 12, 30, 10, 0, 0);
    const DateTime lastPlay(2023, 12, 31, 10, 0, 0);
    ASSERT_EQ(now.DayOfYear(), lastPlay.DayOfYear());
    EXPECT_TRUE(PlayDays::IsFirstLoginToday(lastPlay, now));
    EXPECT_EQ(PlayDays::NextConGameDay(9, lastPlay, now), 1);
}

TEST(PlayDaysTest, NewYearContinuesTheRun) {
    EXPECT_EQ(PlayDays::NextConGameDay(2, DateTime(2023, 12, 31, 22, 0, 0), DateTime(2024, 1, 1, 8, 0, 0)), 3);
}

}  // namespace
