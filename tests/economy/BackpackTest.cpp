/*
 * Checks how item records enter and leave the two stores of a game, PackageItems for the backpack
 * and SelfItems for what is carried. Both merge by id and treat a count of -1 as something other
 * than a number of pieces where stock is unlimited. Carrying also limits the number of kinds and
 * moves the character's MaxEnergy. The tests act through the fixture's Backpack and then read the
 * shared game data, the log or the save file.
 */
#include "EconomyFixture.h"
#include "data/ItemId.h"

namespace {

class BackpackTest : public EconomyFixture {};

const int kCola = ItemId::MakeColaId(1, 0, 2, 1, 2, 0);  // a carried-energy cola

// Adding to an unlimited entry leaves its count at -1, yet the log still names the amount asked
// for, here the 3 of the second call.
TEST_F(BackpackTest, AddsMergeByIdAndUnlimitedStaysUnlimited) {
    backpack.AddToBackpackById(3100001, 3);
    backpack.AddToBackpackById(3100001, 4);
    EXPECT_EQ(backpack.FindInBackpack(3100001)->Count, 7);

    ItemRecord endless = ItemRecord::CreateItem(2000101, -1);
    backpack.AddToBackpack(endless, 5, true);
    backpack.AddToBackpack(endless, 3, true);
    EXPECT_EQ(backpack.FindInBackpack(2000101)->Count, -1);
    EXPECT_TRUE(eng::Log::Contains("背包物品添加：热水 | 3"));
}

// The count argument decides the amount, not the record's own Count. With the flag false the
// passed record itself is changed from 1 to 9, so a caller that still needs its record must pass
// true.
TEST_F(BackpackTest, WithoutTheCopyFlagTheCallersRecordTakesTheCount) {
    ItemRecord mine = ItemRecord::CreateItem(3100002, 1);
    backpack.AddToBackpack(mine, 9, false);
    EXPECT_EQ(mine.Count, 9);
    ItemRecord other = ItemRecord::CreateItem(3100003, 1);
    backpack.AddToBackpack(other, 9, true);
    EXPECT_EQ(other.Count, 1);
}

// The return value is what is left: 3 - 2 = 1, then 0. Unlimited stock answers -1 and stays until
// the last argument asks for the whole entry to go.
TEST_F(BackpackTest, RemovingTakesPiecesAndNeverMakesUnlimitedStock) {
    backpack.AddToBackpackById(3100001, 3);
    const ItemRecord fruit = ItemRecord::CreateItem(3100001, 1);
    EXPECT_EQ(backpack.RemoveFromBackpack(fruit, 2, false), 1);
    // More than held empties the entry instead of turning it into -1 (unlimited).
    EXPECT_EQ(backpack.RemoveFromBackpack(fruit, 5, false), 0);
    EXPECT_FALSE(backpack.BackpackContains(3100001));

    ItemRecord endless = ItemRecord::CreateItem(2000101, -1);
    backpack.AddToBackpack(endless, 1, true);
    EXPECT_EQ(backpack.RemoveFromBackpack(endless, 1, false), -1);
    EXPECT_TRUE(backpack.BackpackContains(2000101));
    EXPECT_EQ(backpack.RemoveFromBackpack(endless, 1, true), 0);
    EXPECT_FALSE(backpack.BackpackContains(2000101));

    // An id that is not held reports the passed record's count.
    EXPECT_EQ(backpack.RemoveFromBackpack(ItemRecord::CreateItem(3100009, 4), 1, false), 4);
}

// Five kinds fill the carried list, so a sixth id returns 0 pieces taken. More of a kind already
// there is still accepted, and the first entry grows to 1 + 2 = 3.
TEST_F(BackpackTest, TheCarryLimitCountsKinds) {
    for (int id : {2000101, 2000102, 2000103, 2000401, 2000402}) EXPECT_EQ(backpack.AddToCarriedById(id, 1), 1);
    EXPECT_EQ(backpack.AddToCarriedById(2000110, 1), 0);
    EXPECT_FALSE(backpack.CarriedContains(2000110));
    EXPECT_EQ(backpack.AddToCarriedById(2000101, 2), 2);
    EXPECT_EQ(data().SelfItems.front().Count, 3);
}

// Energy counts once per kind, not per piece. Of the 2 + 1 = 3 pieces, taking 2 leaves the energy
// in place, and taking the third removes it.
TEST_F(BackpackTest, ACarriedColaGivesItsEnergyUntilItsLastPieceGoes) {
    const ItemRecord cola = ItemRecord::CreateItem(kCola, 1);
    ASSERT_GT(cola.Energy, 0);
    backpack.AddToCarried(cola, 2);
    EXPECT_EQ(character().MaxEnergy, cola.Energy);
    backpack.AddToCarried(cola, 1);  // a kind already carried adds no energy
    EXPECT_EQ(character().MaxEnergy, cola.Energy);
    backpack.RemoveFromCarried(cola, 2, false);
    EXPECT_EQ(character().MaxEnergy, cola.Energy);
    backpack.RemoveFromCarried(cola, 1, false);
    EXPECT_EQ(character().MaxEnergy, 0);
    EXPECT_TRUE(data().SelfItems.empty());
}

// Eight kinds of 20 pieces are not enough; the task completes when the ninth kind arrives.
TEST_F(BackpackTest, NineFruitsCompleteTheFruitTask) {
    for (int id = 3100001; id <= 3100008; ++id) backpack.AddToBackpackById(id, 20);
    EXPECT_FALSE(TaskDone(22));
    backpack.AddToBackpackById(3100009, 20);
    EXPECT_TRUE(TaskDone(22));
}

// The new game's own 4000001 pack takes part in the sort. The first call orders by rising id and
// the second by falling id, and the saved rows are pairs of id and count.
TEST_F(BackpackTest, SortingFlipsTheDirectionAndSavesTheBackpack) {
    backpack.AddToBackpackById(3100003, 1);
    backpack.AddToBackpackById(3000001, 1);
    backpack.SortItems();
    EXPECT_EQ(data().PackageItems.front().Id, 3000001);
    EXPECT_EQ(data().PackageItems.back().Id, 4000001);
    backpack.SortItems();
    EXPECT_EQ(data().PackageItems.front().Id, 4000001);
    EXPECT_EQ(FileOnDisk().Get<eng::IntArrayList>("PackageItems")->front(), (std::vector<int>{4000001, 1}));
}

}  // namespace
