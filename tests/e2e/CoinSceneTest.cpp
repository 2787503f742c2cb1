// The coin scene reached from the backpack, headless, tapped through the
// engine's pointer at the coins' screen points: taps during the title count
// nothing, a second tap on a shrinking coin counts nothing, the total is
// credited once and saved with the used-up ticket, and BackBtn leads home.
#include <algorithm>
#include <string>

#include "economy/Backpack.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiEventSystem.h"
#include "scenes/precious/PreciousCoin.h"
#include "scenes/precious/PreciousSceneManager.h"
#include "support/AssetsWithout.h"
#include "support/GameFixture.h"

namespace {

constexpr int kLuckyCoin = PreciousSceneManager::kLuckyCoinId;

// Enters by using the ticket item in the backpack, as a player does, and taps coins by turning
// their world position into a pointer position. The tests compare the manager's count, the coins
// in memory and the file on disk.
class CoinSceneTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        // The run in the first test earns 30, which makes the expected balance 130.
        character().Coins = 100;
        ASSERT_TRUE(RunUntil([this] { return !ui().IsLoading() && !UIManager::IsTouchBlocked(); }, 5));
    }
    // Adds up all entries with this id, and gives 0 when there is none.
    static int PackCount(int id) {
        int n = 0;
        for (const auto& item : GameData::Get().PackageItems)
            if (item.Id == id) n += item.Count;
        return n;
    }
    static PreciousSceneManager& scene() { return *PreciousSceneManager::Instance(); }

    void EnterFromBackpack() {
        gc().backpack().AddToBackpackById(kLuckyCoin, 1);
        ASSERT_TRUE(Click("PackageBtn"));
        // The tip does not have to be there, so it is closed only if shown; left open it could
        // cover the cell clicked next.
        if (Active("FirstPackageTipsBtn")) { ASSERT_TRUE(Click("FirstPackageTipsBtn", 0.1f)); }
        const auto& pack = GameData::Get().PackageItems;
        auto it = std::find_if(pack.begin(), pack.end(), [](const ItemRecord& r) { return r.Id == kLuckyCoin; });
        ASSERT_NE(it, pack.end());
        // A cell is named by the place of its record in PackageItems, so the iterator's distance
        // from begin() is the name to click.
        ASSERT_TRUE(Click("HubCanvas/MainUI/PackagePanel/Default/PackageImage/PackageContent/" +
                          std::to_string(it - pack.begin())));
        ASSERT_TRUE(Click("UseItemBtn"));
        ASSERT_TRUE(WaitForScene("PreciousScene"));
        ASSERT_TRUE(RunUntil([] { return PreciousSceneManager::Instance() != nullptr; }, 5));
    }
    // The live coins, in no particular order.
    static std::vector<PreciousCoin*> Coins() {
        std::vector<PreciousCoin*> out;
        // A tapped coin stays active while it shrinks, so collected has to be checked too, or it
        // would be counted among the coins still to be tapped.
        for (PreciousCoin* c : eng::GameObject::FindObjectsOfType<PreciousCoin>())
            if (c->gameObject().activeInHierarchy() && !c->collected) out.push_back(c);
        return out;
    }
    // A press through the engine's pointer at the coin's centre on the screen.
    static void TapAt(PreciousCoin& coin) {
        eng::Camera* cam = eng::Camera::main();
        ASSERT_NE(cam, nullptr);
        eng::Vector2 screen = eng::UiEventSystem::screenSize();
        // The viewport gives fractions of the screen: 0.5 across a screen 1000 wide becomes 500.
        // The aspect ratio passed here must come from the same screen size.
        eng::Vector3 v = cam->WorldToViewportPoint(coin.transform().position(), screen.x / screen.y);
        auto* events = eng::World::Current().GetSystem<eng::UiEventSystem>();
        eng::Vector2 at{v.x * screen.x, v.y * screen.y};
        events->PointerDown(at);
        events->PointerUp(at);
    }
};

TEST_F(CoinSceneTest, TapsInTheRunAreCreditedOnceAndSavedWithTheUsedTicket) {
    EnterFromBackpack();
    // The ticket is already gone on arrival, not only after the run.
    EXPECT_EQ(PackCount(kLuckyCoin), 0);
    ASSERT_TRUE(RunUntil([] { return Coins().size() == 16; }, 5)) << "the first fill lays 16 coins";
    EXPECT_FALSE(scene().isGaming);
    EXPECT_EQ(TextOf(scene().TimeCountDown), "30");
    TapAt(*Coins()[0]);
    Run(0.1f);
    EXPECT_EQ(scene().coinCount, 0) << "coins cannot be tapped during the title";

    ASSERT_TRUE(RunUntil([] { return scene().isGaming; }, 5));
    // The pointer is kept because Coins() no longer returns this coin after the first tap, and the
    // second tap has to hit the same one.
    PreciousCoin* first = Coins()[0];
    TapAt(*first);
    Run(0.1f);
    TapAt(*first);
    Run(0.1f);
    // Two taps on one coin give 10, not 20; the two other coins tapped next bring the total to 30.
    EXPECT_EQ(scene().coinCount, 10) << "a shrinking coin counts once";
    for (int i = 0; i < 2; ++i) {
        TapAt(*Coins()[0]);
        Run(0.1f);
    }
    EXPECT_EQ(scene().coinCount, 30);
    Run(1);
    EXPECT_EQ(Coins().size(), 16u) << "the top-up fills the freed places";

    // The limit of 35 leaves some room beyond the 30 on the countdown.
    ASSERT_TRUE(RunUntil([] { return !scene().isGaming; }, 35));
    EXPECT_EQ(TextOf(scene().TimeCountDown), "0");
    EXPECT_EQ(character().Coins, 130);
    Run(1.1f);
    EXPECT_EQ(TextOf(scene().ResultText), "获得金币：30");
    // The way back comes later than the result text, so the run has to go on before the button is
    // expected.
    EXPECT_FALSE(Active("BackBtn"));
    Run(2.1f);
    ASSERT_TRUE(Active("BackBtn"));
    // Read from the file and not from memory; the second number of the first row is the coin
    // balance.
    EXPECT_EQ((*FileOnDisk().Get<eng::IntArrayList>("PlayerData"))[0][1], 130);
    const auto pack = FileOnDisk().Get<eng::IntArrayList>("PackageItems");
    ASSERT_TRUE(pack);
    EXPECT_TRUE(std::none_of(pack->begin(), pack->end(), [](const std::vector<int>& e) { return e[0] == kLuckyCoin; }));
    ASSERT_TRUE(Click("BackBtn"));
    ASSERT_TRUE(WaitForScene("MainScene"));
}

TEST_F(CoinSceneTest, ACoinTemplateThatDoesNotLoadGivesTheTicketBackAndTheWayOut) {
    // In force before the scene is entered, as the first fill already needs the template.
    testsupport::AssetsWithout missing({"templates/Coin.json"});
    EnterFromBackpack();
    ASSERT_TRUE(RunUntil([this] { return Active("BackBtn") && !ui().IsLoading(); }, 3));
    EXPECT_TRUE(eng::Log::Contains("coin template 'Coin' did not load"));
    // Entering took the ticket, so finding 1 here means that it was put back; the file is checked
    // next, since the refund must be saved as well.
    EXPECT_EQ(PackCount(kLuckyCoin), 1);
    const auto pack = FileOnDisk().Get<eng::IntArrayList>("PackageItems");
    ASSERT_TRUE(pack);
    EXPECT_TRUE(std::any_of(pack->begin(), pack->end(), [](const std::vector<int>& e) { return e[0] == kLuckyCoin; }));
    ASSERT_TRUE(Click("BackBtn"));
    ASSERT_TRUE(WaitForScene("MainScene"));
}

}  // namespace
