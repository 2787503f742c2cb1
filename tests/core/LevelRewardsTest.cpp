/*
 * Checks the reward rules as plain calculations, without a world or a scene. A table of finished
 * runs goes through LevelRewards::Compute, and each row is compared with the coins, items, unlock
 * and tutorial payment expected of it. Two smaller tests cover the grade limits and the bonus
 * rounding on their own.
 */
#include <gtest/gtest.h>

#include "core/LevelRewards.h"

namespace {

struct RewardCase {
    const char* name;
    LevelRun run;
    // Rows are filled by position, so the order of these fields matters. Coins for the can at the
    // goal are listed apart and are not part of coinsPaid: level 7 at 90 of 100 has 540 and 300
    // but pays 540. The bonus raises the paid sum alone, as 600 with 0.3 gives 780.
    int levelCoins, canGoalCoins, rewardItems, coinsPaid;
    bool unlockNext, paysTutorial;
};

// run: level, simple, isWin, score, total, bonus, tutorial already paid
const RewardCase kCases[] = {
    {"normal level 7, can at goal, 90 of 100", {7, false, true, 90, 100, 0, false}, 540, 300, 1, 540, true, false},
    {"normal level 7 with a 30 percent bonus", {7, false, true, 100, 100, 0.3, false}, 600, 300, 1, 780, true, false},
    {"normal level 3 without the can", {3, false, false, 50, 100, 0, false}, 100, 0, 0, 100, false, false},
    {"simple level 2, ratio 0.3 raised to 0.5", {2, true, false, 30, 100, 0, false}, 150, 0, 1, 150, true, false},
    {"simple level 11, full score", {11, true, false, 100, 100, 0, false}, 600, 0, 1, 600, true, false},
    {"level 6 at 0.74: no unlock", {6, false, true, 74, 100, 0, false}, 444, 300, 1, 444, false, false},
    {"level 6 at 0.75: unlock", {6, false, true, 75, 100, 0, false}, 450, 300, 1, 450, true, false},
    {"level 4 below 0.75 still unlocks", {4, false, true, 10, 100, 0, false}, 200, 200, 1, 200, true, false},
    {"a level without score items pays nothing", {4, false, true, 0, 0, 0, false}, 0, 0, 0, 0, false, false},
    {"level 0 normal, first win", {0, false, true, 5, 10, 0.2, false}, 300, 0, 1, 360, false, true},
    {"level 0 normal without the can", {0, false, false, 5, 10, 0, false}, 0, 0, 0, 0, false, false},
    {"level 0 won a second time", {0, false, true, 5, 10, 0, true}, 0, 0, 0, 0, false, false},
    {"level 0 simple, first arrival", {0, true, false, 0, 0, 0, false}, 300, 0, 1, 300, false, true},
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of RewardCase.
// Failures then show the case's name instead of raw bytes.
void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }

class LevelRewardsTable : public ::testing::TestWithParam<RewardCase> {};

TEST_P(LevelRewardsTable, PaysAsTheRulesSay) {
    const RewardCase& c = GetParam();
    const LevelReward r = LevelRewards::Compute(c.run);
    EXPECT_EQ(r.levelCoins, c.levelCoins);
    EXPECT_EQ(r.canGoalCoins, c.canGoalCoins);
    EXPECT_EQ(r.rewardItemCount, c.rewardItems);
    EXPECT_EQ(r.coinsPaid, c.coinsPaid);
    EXPECT_EQ(r.unlockNext, c.unlockNext);
    EXPECT_EQ(r.paysTutorial, c.paysTutorial);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelRewardsTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             std::string n;
                             // Test names may hold just letters, digits and underscores, so "level
                             // 6 at 0.74: no unlock" becomes "level_6_at_0_74__no_unlock". Names
                             // must still differ after this. The cast is needed because isalnum is
                             // undefined for negative characters.
                             for (const char* p = info.param.name; *p; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

struct GradeCase {
    int score, total, grade;
};

TEST(LevelGradeTest, ByScoreRatio) {
    const GradeCase cases[] = {
        {100, 100, 2}, {120, 100, 2}, {99, 100, 1}, {75, 100, 1}, {74, 100, 0}, {0, 100, 0},
        {0, 0, 0},  // no score items: grade 0, no division
        {5, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LevelRewards::Grade(c.score, c.total), c.grade) << c.score << " of " << c.total;
}

TEST(LevelGradeTest, BonusShownAndPaidAlike) {
    EXPECT_EQ(LevelRewards::WithBonus(100, 0.3), 130);
    EXPECT_EQ(LevelRewards::WithBonus(540, 0.0), 540);
    // 333 with 60 percent more is 532.8, and the fraction is dropped.
    EXPECT_EQ(LevelRewards::WithBonus(333, 0.6), 532);
}

}  // namespace
