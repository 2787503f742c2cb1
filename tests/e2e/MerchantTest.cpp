// The merchant of a won level, headless, in the levels that have one: the
// greeting waits for a tap, the store opens with the whole stock in the count
// field, a typed count is clamped, the buy pays and fills the backpack on disk,
// too few coins buy nothing, the farewell waits for a tap, and then the won
// result panel shows, also when the store is missing. Each merchant level, in both modes, is won past its
// merchant by a player who leaves the store without buying.
#include <algorithm>
#include <string>
#include <tuple>

#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/ui/UiDriver.h"
#include "scenes/merchant/PreciousShop.h"
#include "support/GameFixture.h"
#include "support/LevelScript.h"
#include "ui/ChildParts.h"

namespace {

constexpr int kWatermelon = 3100005;  // offer row 5: 2 for 100 each

// Every test here wins a real level first, then drives the shop through WinUpToTheGreeting,
// TapScreen and button clicks. Results are read from three places that must agree: the shop's own
// fields, GameData in memory, and the save file through the OnDisk helpers.
class MerchantLevel : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        CarryCola();
        character().Coins = 1000;
        // Every draw gives row 5 whatever its argument, so the counts and prices the tests expect
        // don't depend on chance.
        PreciousShop::drawOffer = [](int) { return 5; };
        // Opens each level in both modes, so a test can enter level 3, 7 or 11 from the map
        // without winning the ones before it.
        for (auto& [id, level] : GameData::Get().Levels) level.Unlocked = level.SimpleUnlocked = 1;
    }
    void TearDown() override {
        // The hook is static and outlives the fixture; left set, it would fix the offers of later
        // tests in the same process.
        PreciousShop::drawOffer = nullptr;
        GameFixture::TearDown();
    }
    // Dereferences without a check, so call it only in a level with a merchant; WinUpToTheGreeting
    // asserts that first.
    static PreciousShop& shop() { return *PreciousShop::Instance(); }
    static std::string ResultTitle() {
        const auto* t = uichild::Part<eng::Text>(UIManager::Instance()->GameResultPanel.gameObject(), "TitleImage/ResultTitle");
        return t ? t->plainText() : "<none>";
    }
    // The level from the map, won by the scripted player, who stops at the
    // merchant's greeting.
    void WinUpToTheGreeting(int level) {
        // An ASSERT in this helper only leaves the helper, so callers have to check
        // HasFatalFailure before they touch the shop.
        EnterLevelFromMap(level);
        ASSERT_TRUE(WaitForControl());
        ASSERT_NE(PreciousShop::Instance(), nullptr) << "Map_" << level << " has a merchant";
        EXPECT_FALSE(shop().saltFash.activeSelf()) << "hidden while the level is played";
        testsupport::LevelScript script;
        // The script stops stepping once the state is End. Stepping on would let it deal with the
        // merchant itself, as it does in AreWonPastTheMerchantToTheResult, and the greeting would
        // be gone before the test could look at it.
        ASSERT_TRUE(RunUntil([&] {
            script.Step();
            return gc().gameStatue == GameState::End;
        }, 60)) << "Map_" << level << " was not won";
        ASSERT_TRUE(RunUntil([] { return PreciousShop::Instance()->fishDialog.activeSelf(); }, 10))
            << "the greeting after the win";
    }
    void TapScreen() {
        // Frames run after both the press and the release, so that the game sees each state;
        // setting both at once would leave no frame with the button down.
        eng::Input::SetMouseButton(0, true);
        Run(0.05f);
        eng::Input::SetMouseButton(0, false);
        Run(0.05f);
    }
    static int PackCount(int id) {
        // Sums over all entries, since nothing here relies on an item having just one.
        int n = 0;
        for (const auto& item : GameData::Get().PackageItems)
            if (item.Id == id) n += item.Count;
        return n;
    }
    static int PackCountOnDisk(int id) {
        const auto pack = FileOnDisk().Get<eng::IntArrayList>("PackageItems");
        // A missing list counts as 0 and rows without a count are skipped, so "nothing bought"
        // also holds when the backpack was never saved.
        int n = 0;
        if (pack)
            for (const auto& e : *pack)
                if (e.size() > 1 && e[0] == id) n += e[1];
        return n;
    }
    static int CoinsOnDisk() {
        const auto players = FileOnDisk().Get<eng::IntArrayList>("PlayerData");
        // Coins are the second value of the first row. -1 means there is no such row, which can't
        // be mistaken for a saved balance of 0.
        return players && !players->empty() && (*players)[0].size() > 1 ? (*players)[0][1] : -1;
    }
    static std::string BubbleText() {
        eng::Transform* bubble = shop().fishDialog.transform();
        const eng::Text* t = bubble && bubble->childCount() > 0 ? bubble->GetChild(0)->gameObject().GetComponent<eng::Text>()
                                                                : nullptr;
        return t ? t->plainText() : "<none>";
    }
    // The path starts at the shop's root object, which names this window's button rather than just
    // any CloseBtn.
    std::string CloseBtn() { return shop().gameObject().name() + "/StoreUI/Window/CloseBtn"; }
};

TEST_F(MerchantLevel, AWonLevelMeetsTheMerchantBuysAndThenShowsTheResult) {
    WinUpToTheGreeting(3);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(Active("GameResultPanel"));
    EXPECT_FALSE(Active("GamingUI"));
    EXPECT_EQ(shop().saltFash.gameObject()->layer(), PreciousShop::kShowLayer);
    EXPECT_TRUE(shop().shopCamera.activeSelf());
    EXPECT_EQ(BubbleText(), "我这有好东西，你要看看吗？");
    Run(0.5f);
    EXPECT_FALSE(shop().storeUI.activeSelf()) << "the greeting waits for a tap";
    TapScreen();
    ASSERT_TRUE(shop().storeUI.activeSelf());
    EXPECT_TRUE(shop().shopUICamera.activeSelf());
    EXPECT_EQ(shop().StoreSelectedCountInput.get()->text(), "2");
    EXPECT_EQ(TextOf(shop().StoreLimitedCount), "存货：2");
    EXPECT_EQ(TextOf(shop().StoreSelectedName), "西瓜");
    EXPECT_EQ(TextOf(shop().PriceText), "x 100");

    // Typed 5 against a stock of 2 gives a buyCount of 2. The 1 typed next is within range, so the
    // purchase below costs 1 x 100 and leaves one in stock.
    ASSERT_TRUE(eng::UiDriver::EndEdit("StoreSelectedCountInput", "5"));
    EXPECT_EQ(shop().buyCount, 2);
    ASSERT_TRUE(eng::UiDriver::EndEdit("StoreSelectedCountInput", "1"));
    // Read right before the purchase, so the checks measure the price alone, whatever the level
    // did to the starting 1000.
    const int coins = character().Coins;
    ASSERT_TRUE(Click("BuyBtn"));
    EXPECT_EQ(TipsText(), "购买成功！");
    EXPECT_EQ(character().Coins, coins - 100);
    EXPECT_EQ(CoinsOnDisk(), coins - 100);
    EXPECT_EQ(PackCount(kWatermelon), 1);
    EXPECT_EQ(PackCountOnDisk(kWatermelon), 1);
    ASSERT_TRUE(Click("ConfirmBtn"));
    EXPECT_TRUE(shop().storeUI.activeSelf()) << "one left: the shop stays open";
    EXPECT_EQ(TextOf(shop().StoreLimitedCount), "存货：1");

    ASSERT_TRUE(Click(CloseBtn()));
    Run(1.2f);
    EXPECT_FALSE(Active("GameResultPanel")) << "the farewell waits for a tap";
    EXPECT_EQ(BubbleText(), "欢迎下次再来！");
    TapScreen();
    ASSERT_TRUE(RunUntil([] { return Active("GameResultPanel"); }, 3));
    EXPECT_EQ(ResultTitle(), "完成");
    EXPECT_FALSE(shop().fishDialog.activeSelf());
    EXPECT_FALSE(shop().shopCamera.activeSelf());
    // Checked again after the result panel: nothing later in the flow has dropped or doubled the
    // saved purchase.
    EXPECT_EQ(PackCountOnDisk(kWatermelon), 1);
}

TEST_F(MerchantLevel, TooFewCoinsBuyNothing) {
    WinUpToTheGreeting(3);
    if (HasFatalFailure()) return;
    Run(0.2f);
    TapScreen();
    ASSERT_TRUE(shop().storeUI.activeSelf());
    // The count field still holds the preset 2, so the price is 2 x 100 = 200. One melon would be
    // affordable with 150, but the buy is refused as a whole, not cut down to one.
    character().Coins = 150;  // the whole stock costs 200
    ASSERT_TRUE(Click("BuyBtn"));
    EXPECT_EQ(TipsText(), "金币不足！");
    EXPECT_EQ(character().Coins, 150);
    EXPECT_EQ(PackCount(kWatermelon), 0);
    EXPECT_EQ(PackCountOnDisk(kWatermelon), 0);
    ASSERT_TRUE(Click("ConfirmBtn"));
    EXPECT_TRUE(shop().storeUI.activeSelf());
    EXPECT_EQ(TextOf(shop().StoreLimitedCount), "存货：2");
}

TEST_F(MerchantLevel, WithoutItsStoreTheGreetingLeadsToTheFarewellAndTheResult) {
    WinUpToTheGreeting(3);
    if (HasFatalFailure()) return;
    eng::GameObject::Destroy(shop().storeUI.get());
    // Frames have to run before the destroyed object's handle tests false; only then does the tap
    // meet a shop without a store.
    Run(0.2f);
    ASSERT_FALSE(shop().storeUI);
    TapScreen();
    Run(1.2f);
    EXPECT_EQ(BubbleText(), "欢迎下次再来！");
    TapScreen();
    ASSERT_TRUE(RunUntil([] { return Active("GameResultPanel"); }, 3));
    EXPECT_EQ(ResultTitle(), "完成");
}

// Level and mode (true: normal).
class MerchantLevels : public MerchantLevel, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(MerchantLevels, AreWonPastTheMerchantToTheResult) {
    const auto [level, normal] = GetParam();
    // Set before the level is entered, so the whole run is played in the chosen mode.
    GameSettings::Get().LevelDifficulty = normal ? 1 : 0;
    EnterLevelFromMap(level);
    ASSERT_TRUE(WaitForControl());
    const int coins = character().Coins;
    testsupport::LevelScript script;
    // Here the script keeps stepping after the win, so it also answers the greeting, closes the
    // store and taps the farewell away. storesLeft being 1 proves the store was really visited,
    // not skipped.
    ASSERT_TRUE(RunUntil([&] {
        script.Step();
        return Active("GameResultPanel");
    }, 80)) << "Map_" << level << " did not reach its result";
    EXPECT_EQ(ResultTitle(), "完成");
    EXPECT_EQ(script.merchant.storesLeft, 1);
    EXPECT_FALSE(shop().storeUI.activeSelf());
    EXPECT_EQ(PackCount(kWatermelon), 0) << "left without buying";
    EXPECT_GE(character().Coins, coins) << "only the level's reward";
}

// Three levels times two modes make six cases, with names such as Map_3_Simple and Map_11_Normal.
INSTANTIATE_TEST_SUITE_P(Maps, MerchantLevels, ::testing::Combine(::testing::Values(3, 7, 11), ::testing::Bool()),
                         [](const auto& info) {
                             return "Map_" + std::to_string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "_Normal" : "_Simple");
                         });

}  // namespace
