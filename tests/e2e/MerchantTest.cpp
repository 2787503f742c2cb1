// The merchant in a won level, headless: the greeting waits for a tap, the
// store opens with the whole stock in the count field, a typed count is
// clamped, the buy pays and fills the backpack on disk, the farewell waits for
// a tap, and then the won result panel shows.
#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/ui/UiDriver.h"
#include "scenes/merchant/PreciousShop.h"
#include "support/GameFixture.h"
#include "support/LevelScript.h"

namespace {

constexpr int kWatermelon = 3100005;  // offer row 5: 2 for 100 each

class MerchantTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        CarryCola();
        character().Coins = 1000;
        PreciousShop::drawOffer = [](int) { return 5; };
        EnterLevelFromMap(1);
        eng::GameObject* tpl = eng::World::Current().assets().LoadTemplate("Merchant");
        ASSERT_NE(tpl, nullptr);
        eng::GameObject::Instantiate(*tpl);
        ASSERT_NE(PreciousShop::Instance(), nullptr);
    }
    void TearDown() override {
        PreciousShop::drawOffer = nullptr;
        GameFixture::TearDown();
    }
    static PreciousShop& shop() { return *PreciousShop::Instance(); }
    void TapScreen() {
        eng::Input::SetMouseButton(0, true);
        Run(0.05f);
        eng::Input::SetMouseButton(0, false);
        Run(0.05f);
    }
    static int PackCount(int id) {
        int n = 0;
        for (const auto& item : GameData::Get().PackageItems)
            if (item.Id == id) n += item.Count;
        return n;
    }
};

TEST_F(MerchantTest, AWonLevelMeetsTheMerchantBuysAndThenShowsTheResult) {
    testsupport::LevelScript script;
    ASSERT_TRUE(RunUntil([&] {
        script.Step();
        return shop().fishDialog.activeSelf();
    }, 60)) << "the greeting after the win";
    EXPECT_FALSE(Active("GameResultPanel"));
    EXPECT_EQ(shop().saltFash.gameObject()->layer(), PreciousShop::kShowLayer);
    Run(0.5f);
    EXPECT_FALSE(shop().storeUI.activeSelf()) << "the greeting waits for a tap";
    TapScreen();
    ASSERT_TRUE(shop().storeUI.activeSelf());
    EXPECT_EQ(shop().StoreSelectedCountInput.get()->text(), "2");
    EXPECT_EQ(TextOf(shop().StoreLimitedCount), "存货：2");

    ASSERT_TRUE(eng::UiDriver::EndEdit("StoreSelectedCountInput", "5"));
    EXPECT_EQ(shop().buyCount, 2);
    ASSERT_TRUE(eng::UiDriver::EndEdit("StoreSelectedCountInput", "1"));
    const int coins = character().Coins;
    ASSERT_TRUE(Click("BuyBtn"));
    EXPECT_EQ(TipsText(), "购买成功！");
    EXPECT_EQ(character().Coins, coins - 100);
    EXPECT_EQ(PackCount(kWatermelon), 1);
    const auto pack = FileOnDisk().Get<eng::IntArrayList>("PackageItems");
    ASSERT_TRUE(pack);
    EXPECT_TRUE(std::any_of(pack->begin(), pack->end(), [](const std::vector<int>& e) { return e[0] == kWatermelon; }));
    ASSERT_TRUE(Click("ConfirmBtn"));
    EXPECT_TRUE(shop().storeUI.activeSelf()) << "one left: the shop stays open";
    EXPECT_EQ(TextOf(shop().StoreLimitedCount), "存货：1");

    ASSERT_TRUE(Click(shop().gameObject().name() + "/StoreUI/Window/CloseBtn"));
    Run(1.2f);
    EXPECT_FALSE(Active("GameResultPanel")) << "the farewell waits for a tap";
    TapScreen();
    ASSERT_TRUE(RunUntil([this] { return Active("GameResultPanel"); }, 3));
}

}  // namespace
