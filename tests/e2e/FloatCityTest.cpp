// Level 15, the floating city, played headless with taps as a player would:
// levels 0 to 14 passed, the map, the story's dialog, the shell game and a card
// click; the reward, level 15's box and its record on disk; in normal mode the
// ending's endless road under the credits and their close button to the hub,
// in simple mode straight back. Also a missing dialog asset and a timeline
// that stops before the story's threshold.
#include "engine/platform/Input.h"
#include "scenes/floatcity/FloatCitySceneControl.h"
#include "support/AssetsWithout.h"
#include "support/GameFixture.h"

namespace {

constexpr int kLevel = LevelInfo::MaxLevelIndex;
constexpr int kLevelBox = 2200000 + kLevel;
const std::string kCards = "FloatCity/FloatCityCanvas/ChooseRoot/ChooseGame/Cards/";

class FloatCityTest : public GameFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        GameSettings::Get().LevelDifficulty = GetParam();
        for (auto& [id, level] : GameData::Get().Levels) {
            level.Unlocked = level.SimpleUnlocked = 1;
            if (id < kLevel) level.Passed = level.SimplePassed = 1;
        }
    }
    bool simple() const { return GetParam() == 0; }
    FloatCitySceneControl* city() { return FloatCitySceneControl::Instance(); }

    void Tap() {
        eng::Input::SetMouseButton(0, true);
        Run(0.05f);
        eng::Input::SetMouseButton(0, false);
        Run(0.3f);
    }
    int CountOf(int id) const {
        int n = 0;
        for (const auto& item : GameData::Get().PackageItems)
            if (item.Id == id) n += item.Count;
        return n;
    }
    void EnterCity() {
        ASSERT_TRUE(RunUntil([this] { return !ui().IsLoading() && !UIManager::IsTouchBlocked(); }, 5));
        EnterLevelFromMap(kLevel);
        ASSERT_TRUE(RunUntil([this] { return city() && !ui().IsLoading(); }, 5)) << "the loading screen closes";
    }
    // Taps through the timelines and the dialog until the shell game asks to start.
    void TapToTheBoard() {
        for (int i = 0; i < 200 && Tip() != "点击屏幕开始"; ++i) Tap();
        ASSERT_EQ(Tip(), "点击屏幕开始");
    }
    // The start tap, the shuffle, a click on the card and the tap that confirms it.
    void ShuffleAndPick(const std::string& card) {
        Tap();
        ASSERT_TRUE(RunUntil([this] { return Tip() == "请选择："; }, 15)) << "the shuffle ends";
        // The slot map follows the cards: place 0 is the leftmost, place 2 the rightmost.
        ChooseGameControl& chooser = *city()->chooseGame;
        const auto cards = chooser.cards();
        float left = -1e9f;
        for (int place : chooser.slots().card) {
            const float x = cards[static_cast<size_t>(place)]->transform().position().x;
            EXPECT_GT(x, left) << "place of card " << place;
            left = x;
        }
        ASSERT_TRUE(Click(kCards + card, 0.1f));
        ASSERT_TRUE(RunUntil([this] { return Tip() == "点击屏幕继续"; }, 3));
        Tap();
        EXPECT_FALSE(Active("ChooseRoot"));
    }
    std::string CardText(const std::string& card) {
        eng::GameObject* g = eng::GameObject::Find(card);
        auto* text = g ? g->GetComponentInChildren<eng::Text>(true) : nullptr;
        return text ? text->text() : "";
    }
    std::string Tip() {
        ChooseGameControl* chooser = city() ? city()->chooseGame.get() : nullptr;
        return chooser && chooser->ChooseTip ? chooser->ChooseTip->text() : "";
    }
};

TEST_P(FloatCityTest, StoryChooserRewardAndTheWayOut) {
    const int colas = CountOf(1101000);
    EnterCity();
    TapToTheBoard();
    EXPECT_TRUE(Active("ChooseRoot"));
    EXPECT_TRUE(Active("BlackBG"));
    EXPECT_EQ(city()->shownSet(), FloatCityRewards::kFirstClearSet);
    // The card clicked is the card granted, wherever the shuffle left it: B, 50 colas.
    ShuffleAndPick("B");
    EXPECT_EQ(CountOf(1101000), colas + 50);
    EXPECT_EQ(CountOf(kLevelBox), 1);

    // The rest of the dialog, then the ending or the hub.
    for (int i = 0; i < 40 && city() && !city()->endingStarted(); ++i) Tap();
    if (simple()) {
        ASSERT_TRUE(WaitForScene("MainScene"));
    } else {
        ASSERT_TRUE(city() && city()->endingStarted());
        ASSERT_TRUE(RunUntil([] { return Active("GameEndUI"); }, 5));
        eng::Transform& runner = city()->player->transform();
        // The road never ends: past z = 50 the runner jumps back by 50 and runs on.
        // Nothing fails the run while the credits roll.
        int jumpsBack = 0;
        float last = runner.position().z, furthest = last;
        ASSERT_TRUE(RunUntil(
            [&] {
                const float z = runner.position().z;
                if (z < last - 40) ++jumpsBack;
                last = z;
                furthest = std::max(furthest, z);
                return Active("GameEndlCloseBtn");
            },
            200));
        EXPECT_GE(jumpsBack, 1);
        EXPECT_LE(furthest, FloatCitySceneControl::kRoadLength + 5);
        const float before = runner.position().z;
        Run(1);
        EXPECT_NE(runner.position().z, before) << "still running";
        EXPECT_EQ(gc().gameStatue, GameState::End);
        EXPECT_FALSE(Active("ResultPanel"));
        ASSERT_TRUE(Click("GameEndlCloseBtn"));
        ASSERT_TRUE(WaitForScene("MainScene"));
    }

    // On disk: the reward, the box, and level 15 cleared once in this mode.
    Restart();
    EXPECT_EQ(CountOf(1101000), colas + 50);
    EXPECT_EQ(CountOf(kLevelBox), 1);
    const LevelInfo& level = GameData::Get().Levels.at(kLevel);
    EXPECT_EQ(simple() ? level.SimplePassed : level.Passed, 1);
    EXPECT_EQ(simple() ? level.SimpleClearCount : level.ClearCount, 1);
    EXPECT_EQ(simple() ? level.ClearCount : level.SimpleClearCount, 0);
}

TEST_P(FloatCityTest, AMissingDialogReturnsToTheHubWithTheRecordsUnchanged) {
    testsupport::AssetsWithout missing({std::string("data/") + TalkDialog::AssetKey(GetParam()) + ".json"});
    EnterCity();
    EXPECT_EQ(TipsText(), "关卡无法开始，将返回主界面。");
    ASSERT_TRUE(Click("ConfirmBtn"));
    ASSERT_TRUE(WaitForScene("MainScene"));
    EXPECT_EQ(GameData::Get().Levels.at(kLevel).ClearCount, 0);
    EXPECT_EQ(GameData::Get().Levels.at(kLevel).SimpleClearCount, 0);
}

TEST_P(FloatCityTest, AfterANormalModeClearTheBoardDrawsASet) {
    GameData::Get().Levels.at(kLevel).ClearCount = 1;
    const int coins = character().Coins;
    EnterCity();
    int drawnMin = 0, drawnMax = 0;
    city()->draw = [&](int min, int max) {
        drawnMin = min;
        drawnMax = max;
        return 4;
    };
    TapToTheBoard();
    EXPECT_EQ(drawnMin, 1);
    EXPECT_EQ(drawnMax, 6);
    EXPECT_EQ(city()->shownSet(), 4);
    EXPECT_EQ(CardText("A"), "A: 获得金币 8000");
    EXPECT_EQ(CardText("C"), "C: 获得金币 4000");
    ShuffleAndPick("C");
    EXPECT_EQ(character().Coins, coins + 4000);
    EXPECT_EQ(CountOf(kLevelBox), 1);
    const LevelInfo& level = GameData::Get().Levels.at(kLevel);
    EXPECT_EQ(simple() ? level.SimpleClearCount : level.ClearCount, simple() ? 1 : 2);
}

TEST_P(FloatCityTest, ATimelineThatStopsEarlyEndsItsWait) {
    EnterCity();
    eng::Timeline& first = *city()->Timeline1;
    ASSERT_LT(first.time(), 2.0f);
    first.duration = 3;
    first.wrapMode = eng::TimelineWrap::None;
    ASSERT_TRUE(RunUntil([this] { return city()->Step2->activeSelf(); }, 5)) << "the square comes after 3 s, not 11";
    EXPECT_FALSE(city()->Step1->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(BothModes, FloatCityTest, ::testing::Values(1, 0),
                         [](const auto& info) { return info.param ? "Normal" : "Simple"; });

}  // namespace
