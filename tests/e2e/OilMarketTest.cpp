// The oil panel through its buttons on a fake clock: buying in a round,
// the round settled while the panel stays open, the balance taken out; a debt
// paid back with too few coins and the buys it refuses.
#include <string>

#include "core/HubModels.h"
#include "engine/platform/Random.h"
#include "machine/OilMarket.h"
#include "support/GameFixture.h"

namespace {

class OilMarketTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        eng::Random::Seed(7);
    }
    static OilMarketInfo& Oil() { return GameData::Get().Oil; }
    void OpenOil() {
        ASSERT_TRUE(Click("OilBtn"));
        ASSERT_TRUE(Active("OilPanel"));
        if (Active("OilRulePanel")) { ASSERT_TRUE(Click("OilRuleCloseBtn")); }
    }
    // The answer of a refused trade, closed again.
    std::string Refusal() {
        const std::string text = TipsText();
        EXPECT_TRUE(Click("ConfirmBtn"));
        return text;
    }
};

TEST_F(OilMarketTest, BoughtUnitsAreSoldWhenTheRoundEndsWhileThePanelIsOpen) {
    character().Coins = 5000;
    OpenOil();
    EXPECT_EQ(TextOf(ui().OilTipText),
              "本轮交易结束时间：\n2024/05/20 17:00\n\n下轮交易开始时间：\n2024/05/20 18:00");
    EXPECT_EQ(TextOf(ui().OilLastDealTime), "交易成功记录：无");
    ASSERT_EQ(Oil().Prices.size(), 3u) << "14:30 is the third hour of the round";
    const int price = Oil().Prices.back();
    ASSERT_TRUE(Click("OilBuyBtn"));
    ASSERT_TRUE(Click("OilBuyBtn"));
    EXPECT_EQ(Oil().Holding, 2);
    EXPECT_EQ(character().Coins, 5000 - 2 * price);
    EXPECT_EQ(TextOf(ui().OilCount), "已买入量：2");

    // The clock passes the round's end; the open panel notices within a second.
    eng::WallClock::Advance(eng::TimeSpan::FromHours(4));
    Run(1.2f);
    EXPECT_EQ(Oil().Holding, 0);
    ASSERT_EQ(GameData::Get().OilDeal.size(), 1u);
    const OilDealEntry& deal = GameData::Get().OilDeal[0];
    EXPECT_EQ(deal[1], "2");
    EXPECT_EQ(deal[2], std::to_string(2 * price));
    const int balance = std::stoi(deal[2]) + std::stoi(deal[3]);
    EXPECT_EQ(Oil().Balance, balance);
    EXPECT_EQ(Oil().Prices.size(), 1u) << "18:30 opens a new round";
    EXPECT_EQ(
        TextOf(ui().OilLastDealTime).rfind("最近成功交易记录：\n05/20 17:00：买入量|2 花费|", 0),
        0u);
    ASSERT_GT(balance, 0) << "the seeded walk ends above zero";
    EXPECT_TRUE(ui().OilTakeMoneyBtn.activeSelf());
    EXPECT_FALSE(ui().OilPayBackBtn.activeSelf());

    ASSERT_TRUE(Click("OilTakeMoneyBtn"));
    EXPECT_EQ(character().Coins, 5000 - 2 * price + balance);
    EXPECT_EQ(Oil().Balance, 0);
    EXPECT_EQ(TextOf(ui().StoreCoinCountValue), std::to_string(character().Coins));

    // After a restart the deal and the round are still there.
    const std::vector<int> prices = Oil().Prices;
    Restart();
    EXPECT_EQ(GameData::Get().OilDeal.size(), 1u);
    EXPECT_EQ(Oil().Prices, prices);
    EXPECT_EQ(character().Coins, 5000 - 2 * price + balance);
}

TEST_F(OilMarketTest, ABuyTradesAtTheHourItIsMadeIn) {
    character().Coins = 5000;
    OpenOil();
    ASSERT_EQ(Oil().Prices.size(), 3u);
    // The hour turns and the buy comes before the panel's own look at the clock.
    eng::WallClock::Advance(eng::TimeSpan::FromHours(1));
    gc().oil().OnOilBuyBtnClick();
    ASSERT_EQ(Oil().Prices.size(), 4u);
    EXPECT_EQ(Oil().Cost, Oil().Prices[3]);
    EXPECT_EQ(Oil().BoughtPerSlot[3], 1);
}

TEST_F(OilMarketTest, ClosingStopsTheClockWatchAndGivesBackTheHub) {
    OpenOil();
    EXPECT_TRUE(gc().hubModels().oilModle->activeSelf());
    ASSERT_TRUE(Click("OilCloseBtn"));
    EXPECT_FALSE(Active("OilPanel"));
    EXPECT_TRUE(gc().hubModels().defaultModles->activeSelf());
    const size_t refreshes = eng::Log::Count("石油价格数量");
    eng::WallClock::Advance(eng::TimeSpan::FromHours(1));
    Run(1.5f);
    EXPECT_EQ(eng::Log::Count("石油价格数量"), refreshes);

    // Opened over the store, closing goes back to the store's models.
    ui().StorePanel.SetActive(true);
    gc().oil().OnOilBtnClick();
    Run(0.6f);
    gc().oil().OnOilCloseBtnClick();
    EXPECT_TRUE(gc().hubModels().storeModles->activeSelf());
    EXPECT_TRUE(ui().StoreImage.activeSelf());
}

TEST_F(OilMarketTest, ADebtIsPaidBackWithWhatThereIsAndBlocksBuying) {
    Oil().Balance = -300;
    character().Coins = 200;
    OpenOil();
    EXPECT_TRUE(ui().OilPayBackBtn.activeSelf());
    EXPECT_FALSE(ui().OilTakeMoneyBtn.activeSelf());
    EXPECT_EQ(TextOf(ui().OilEarning), "结余：-300");

    ASSERT_TRUE(Click("OilBuyBtn"));
    EXPECT_EQ(Refusal(), "欠款还清前无法交易！");
    EXPECT_EQ(Oil().Holding, 0);

    ASSERT_TRUE(Click("OilPayBackBtn"));
    EXPECT_EQ(character().Coins, 0);
    EXPECT_EQ(Oil().Balance, -100);
    ASSERT_TRUE(Click("OilPayBackBtn"));
    EXPECT_EQ(Refusal(), "金币不足！");
    EXPECT_EQ(Oil().Balance, -100);

    character().Coins = 1000;
    ASSERT_TRUE(Click("OilPayBackBtn"));
    EXPECT_EQ(character().Coins, 900);
    EXPECT_EQ(Oil().Balance, 0);
    EXPECT_TRUE(ui().OilTakeMoneyBtn.activeSelf());
}

TEST_F(OilMarketTest, ADealWithABadTimeIsLeftOutOfTheHistoryButKept) {
    GameData::Get().AddOilDeal(eng::DateTime(2024, 5, 20, 11, 0), 3, 1500, 90);
    GameData::Get().OilDeal.push_back({"12x", "1", "2", "3"});
    EXPECT_EQ(OilMarket::DealHistoryText(),
              "最近成功交易记录：\n05/20 11:00：买入量|3 花费|1500 获利|90\n");
    EXPECT_TRUE(eng::Log::Contains("12x"));
    EXPECT_EQ(GameData::Get().OilDeal.size(), 2u);
}

}  // namespace
