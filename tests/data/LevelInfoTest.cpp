/*
 * Checks the default level table, which has ids 0 to 15 with only the first three open, and the
 * lookups by id, which must also answer for ids outside the table.
 */
#include "data/LevelInfo.h"

#include <gtest/gtest.h>

TEST(LevelInfo, TheDefaultTableOpensTheFirstThreeLevelsInBothModes) {
    auto levels = LevelInfo::BuildDefaultLevelTable();
    ASSERT_EQ(levels.size(), 16u);
    for (const auto& [id, level] : levels) {
        EXPECT_EQ(level.Id, id);
        EXPECT_EQ(level.Name, LevelInfo::LevelName(id));
        const int open = id <= 2 ? 1 : 0;
        EXPECT_EQ(level.Unlocked, open) << id;
        EXPECT_EQ(level.SimpleUnlocked, open) << id;
        EXPECT_EQ(level.BestGrade + level.Passed + level.ClearCount + level.SimpleBestGrade + level.SimplePassed +
                      level.SimpleClearCount,
                  0);
    }
    // Each call builds new records.
    levels[0].ClearCount = 5;
    EXPECT_EQ(LevelInfo::BuildDefaultLevelTable()[0].ClearCount, 0);
}

TEST(LevelInfo, NamesAndRecommendedEnergyByIdWithFallbacks) {
    EXPECT_EQ(LevelInfo::LevelName(0), "练习关卡");
    EXPECT_EQ(LevelInfo::LevelName(15), "终末之旅");
    EXPECT_EQ(LevelInfo::LevelName(16), "");
    EXPECT_EQ(LevelInfo::LevelName(-1), "");
    EXPECT_EQ(LevelInfo::RecommendedEnergy(5), 120);
    // Level 15 has 0 as its own value, while ids off either end fall back to 90. A result of 0
    // therefore doesn't mean the level is missing.
    EXPECT_EQ(LevelInfo::RecommendedEnergy(15), 0);
    EXPECT_EQ(LevelInfo::RecommendedEnergy(16), 90);
    EXPECT_EQ(LevelInfo::RecommendedEnergy(-1), 90);
}
