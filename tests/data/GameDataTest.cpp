/*
 * Checks the rules GameData keeps on its own, without a running game: the length of the oil log,
 * what a reset spares, the choice of the current character and the merging of item counts.
 * DataFixture gives each test fresh data and a clock at 14:30 in UTC+8. The last test covers the
 * growth formula in CharacterInfo and needs no fixture.
 */
#include "data/GameData.h"

#include "DataFixture.h"
#include "data/CharacterInfo.h"
#include "data/ItemList.h"

namespace {

using GameDataTest = DataFixture;

TEST_F(GameDataTest, TheTwelfthOilDealDropsTheFirst) {
    for (int i = 1; i <= 12; ++i) data().AddOilDeal(eng::DateTime(2024, 5, 20, 5, 0, 0), i, i * 10, i * 100);
    ASSERT_EQ(data().OilDeal.size(), 11u);
    EXPECT_EQ(data().OilDeal.front()[1], "2");
    // The time field is compared with itself, since only the three numbers, kept as text, matter
    // here.
    EXPECT_EQ(data().OilDeal.back(), (OilDealEntry{data().OilDeal.back()[0], "12", "120", "1200"}));
}

TEST_F(GameDataTest, AnOverlongOilLogIsTrimmedTo11) {
    // Filled directly, past the limit, so a single AddOilDeal has to drop 20 entries to get from
    // 31 to 11.
    data().OilDeal.assign(30, OilDealEntry{"0", "0", "0", "0"});
    data().AddOilDeal(eng::DateTime(2024, 5, 20, 5, 0, 0), 1, 2, 3);
    EXPECT_EQ(data().OilDeal.size(), 11u);
    EXPECT_EQ(data().OilDeal.back()[3], "3");
}

TEST_F(GameDataTest, OilDealTimesAreFileTimesOfTheUtcMoment) {
    // Local 08:00 at UTC+8 is midnight UTC.
    data().AddOilDeal(eng::DateTime(1601, 1, 2, 8, 0, 0), 0, 0, 0);
    // File times count 100-nanosecond ticks from 1601-01-01 UTC, so midnight one day later is
    // exactly one day of ticks.
    EXPECT_EQ(data().OilDeal[0][0], std::to_string(eng::TimeSpan::TicksPerDay));
}

TEST_F(GameDataTest, ResetAllKeepsPetsAndChess) {
    data().Pets = {0, 1};
    data().Chess.Wins = 3;
    data().Characters[0] = CharacterInfo{};
    data().CurPlayerIndex = 4;
    data().OilDeal.push_back({"1", "2", "3", "4"});
    data().ResetAll();
    EXPECT_EQ(data().Pets, (std::vector<int>{0, 1}));
    EXPECT_EQ(data().Chess.Wins, 3);
    EXPECT_TRUE(data().Characters.empty());
    EXPECT_TRUE(data().OilDeal.empty());
    EXPECT_EQ(data().CurPlayerIndex, 0);
    EXPECT_EQ(data().Want.WantKind, -1);
}

TEST_F(GameDataTest, AFreshGameHasNoWish) {
    EXPECT_EQ(data().Want.WantKind, -1);
    EXPECT_EQ(data().Want.IsDone, 1);
    EXPECT_EQ(data().Want.StartTime, eng::DateTime(2024, 5, 20, 14, 30, 0));
    EXPECT_EQ(data().LastMoodTime, eng::DateTime::MinValue());
}

TEST_F(GameDataTest, AnUnknownCurrentCharacterFallsBackToTheFirst) {
    // With no characters at all there is nothing to fall back to, and the result is null.
    EXPECT_EQ(data().CurrentCharacter(), nullptr);
    data().Characters[3].Id = 3;
    data().Characters[7].Id = 7;
    data().CurPlayerIndex = 5;
    ASSERT_NE(data().CurrentCharacter(), nullptr);
    EXPECT_EQ(data().CurrentCharacter()->Id, 3);
    // The fallback is also written back, so the lookup changes CurPlayerIndex from 5 to 3.
    EXPECT_EQ(data().CurPlayerIndex, 3);
    EXPECT_TRUE(eng::Log::Contains("当前角色 5 不存在"));
}

TEST_F(GameDataTest, MergedCountsClampInsteadOfOverflowing) {
    std::vector<ItemRecord> list;
    ItemList::AddMerged(list, ItemRecord::CreateItem(3000001, 1), 2'000'000'000);
    ItemList::AddMerged(list, ItemRecord::CreateItem(3000001, 1), 2'000'000'000);
    ASSERT_EQ(list.size(), 1u);
    // The sum of 4000000000 is above the int limit of 2147483647; the equal ids share one entry.
    EXPECT_EQ(list[0].Count, INT32_MAX);
    // An unlimited entry stays unlimited.
    ItemList::AddMerged(list, ItemRecord::CreateItem(3000002, -1), -1);
    ItemList::AddMerged(list, ItemRecord::CreateItem(3000002, 1), 5);
    // Minus one marks an unlimited count; plain addition would have turned it into 4.
    EXPECT_EQ(list[1].Count, -1);
}

// The values follow 1000 * ((n - 1)^2 + 1): level 3 gives 1000 * (4 + 1) = 5000. Level 100000
// would pass the int range and stops at its maximum.
TEST(CharacterInfo, HeartGrowthNeededGrowsWithTheSquareAndClamps) {
    EXPECT_EQ(CharacterInfo::HeartGrowthNeeded(1), 1000);
    EXPECT_EQ(CharacterInfo::HeartGrowthNeeded(2), 2000);
    EXPECT_EQ(CharacterInfo::HeartGrowthNeeded(3), 5000);
    EXPECT_EQ(CharacterInfo::HeartGrowthNeeded(4), 10000);
    EXPECT_EQ(CharacterInfo::HeartGrowthNeeded(100000), INT32_MAX);
    EXPECT_EQ(CharacterInfo::CharacterName(0), "");
}

}  // namespace
