/*
 * Checks that ChangeCoins refuses a payment the character cannot afford, saves a gain by itself
 * and reports the total to the coin task.
 */
#include "EconomyFixture.h"
#include <limits>

namespace {

class CoinsTest : public EconomyFixture {};

// A refused payment leaves the balance whole; paying exactly what is held succeeds.
TEST_F(CoinsTest, PaymentsNeverGoBelowZero) {
    character().Coins = 100;
    EXPECT_FALSE(coins.ChangeCoins(-101));
    EXPECT_EQ(character().Coins, 100);
    EXPECT_TRUE(coins.ChangeCoins(-100));
    EXPECT_EQ(character().Coins, 0);
    EXPECT_TRUE(coins.ChangeCoins(0));
    EXPECT_FALSE(TaskDone(10));
}

// 9000 + 999 = 9999 falls one short of the task, and the next coin reaches 10000.
TEST_F(CoinsTest, GainsAreSavedAndReportTheCoinTask) {
    character().Coins = 9000;
    EXPECT_TRUE(coins.ChangeCoins(999));
    EXPECT_FALSE(TaskDone(10));
    EXPECT_TRUE(coins.ChangeCoins(1));
    EXPECT_TRUE(TaskDone(10));
    EXPECT_EQ((*FileOnDisk().Get<eng::IntArrayList>("PlayerData"))[0][1], 10000);
}

TEST_F(CoinsTest, HugeGainsStopAtTheLargestCount) {
    character().Coins = std::numeric_limits<int>::max() - 5;
    EXPECT_TRUE(coins.ChangeCoins(100));
    EXPECT_EQ(character().Coins, std::numeric_limits<int>::max());
}

}  // namespace
