/*
 * Checks that UpdateHearts turns growth into hearts, reports the heart tasks and puts a wrong
 * MaxEnergy right.
 */
#include "EconomyFixture.h"
#include "data/ItemId.h"

namespace {

class GrowthTest : public EconomyFixture {};

// One call buys several hearts in a row: three log lines take the character from 1 heart to 4.
TEST_F(GrowthTest, GrowthBuysEveryHeartItHasEarned) {
    character().Growth = 5000;
    growth.UpdateHearts();
    EXPECT_EQ(character().Hearts, 4);
    EXPECT_EQ(character().NeededGrowth, 10000);
    EXPECT_EQ(eng::Log::Count("加 1 心"), 3u);
    EXPECT_TRUE(TaskDone(28));
    EXPECT_FALSE(TaskDone(29));
}

TEST_F(GrowthTest, HeartsStopAtThirteen) {
    character().Growth = 1'000'000'000;
    growth.UpdateHearts();
    EXPECT_EQ(character().Hearts, 13);
    EXPECT_TRUE(TaskDone(30));
}

// The records go straight into SelfItems, past AddToCarried, so MaxEnergy does not follow them.
// The non-cola item must add nothing to the corrected sum.
TEST_F(GrowthTest, AWrongMaximumEnergyIsCorrectedFromTheCarriedColas) {
    const ItemRecord cola = ItemRecord::CreateItem(ItemId::MakeColaId(1, 1, 2, 1, 2, 0), 1);
    data().SelfItems.push_back(cola);
    data().SelfItems.push_back(ItemRecord::CreateItem(2000101, 1));
    character().MaxEnergy = 50;
    growth.UpdateHearts();
    EXPECT_EQ(character().MaxEnergy, cola.Energy);
    EXPECT_TRUE(eng::Log::Contains("MaxEnergy 出现错误，已纠正"));
}

}  // namespace
