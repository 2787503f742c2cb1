// Level 1 played for real: from the map into the level, the kick button held
// and the jump button pressed where the ground ends, as a player does, until
// the result panel; and the same run without jumping, which walks off the edge.
#include "support/GameFixture.h"

#include "core/WinTrigger.h"
#include "ui/ChildParts.h"
#include "support/LevelScript.h"

namespace {

class LevelPlayTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        CarryCola();
        GameSettings::Get().FirstGuide.FirstTipsShown = 1;
        GameSettings::Get().FirstGuide.BabySceneDone = 1;
        GameSettings::Get().LevelGuide.assign(16, 1);  // no guide panel waits to be closed
        ASSERT_EQ(GameSettings::Get().LevelDifficulty, 1) << "normal mode: the can must reach the goal";
        EnterLevelFromMap(1);
    }
    // Plays with the script until the result panel is up.
    bool PlayToTheResult(testsupport::LevelScript& script) {
        return RunUntil(
            [&] {
                script.Step();
                return Active("GameResultPanel") && !UIManager::IsTouchBlocked();
            },
            60);
    }
    static bool PackHolds(const eng::IntArrayList& pack, int id) {
        return std::any_of(pack.begin(), pack.end(), [id](const std::vector<int>& e) { return e[0] == id; });
    }
};

TEST_F(LevelPlayTest, AScriptedRunWinsLevelOneWithTheCanAtTheGoal) {
    testsupport::LevelScript script;
    ASSERT_TRUE(PlayToTheResult(script));
    EXPECT_EQ(script.jumps, 1);
    EXPECT_TRUE(WinTrigger::Instance()->canArrived);
    EXPECT_TRUE(player()->IsWin);
    EXPECT_EQ(TextOf(ui().CanWinResult), "到达终点");
    EXPECT_EQ(TextOf(ui().RewardResult), "+1");
    EXPECT_EQ(TextOf(ui().ScoreResult), std::to_string(player()->Score));
    EXPECT_EQ(TextOf(ui().AllScoreResult), std::to_string(gc().levelTotalScore));
    EXPECT_GT(player()->Score, 0);
    EXPECT_TRUE(ui().ResultNextBtn.get()->interactable());
    EXPECT_TRUE(eng::Log::Contains("统计: Level1 Finish"));

    // The reward box of level 1 and the coins are in the save file; level 2 is open.
    const auto pack = FileOnDisk().Get<eng::IntArrayList>("PackageItems");
    ASSERT_TRUE(pack);
    EXPECT_TRUE(PackHolds(*pack, 2200001));
    EXPECT_GT((*FileOnDisk().Get<eng::IntArrayList>("PlayerData"))[0][1], 0);
    EXPECT_EQ(GameData::Get().Levels.at(2).Unlocked, 1);
    // One cola was drunk at the start.
    const auto carried = FileOnDisk().Get<eng::IntArrayList>("SelfItems");
    ASSERT_TRUE(carried);
    EXPECT_EQ((*carried)[0], (std::vector<int>{1101000, 2}));
}

TEST_F(LevelPlayTest, ARunThatWalksOffTheEdgeFails) {
    testsupport::LevelScript script(false);
    ASSERT_TRUE(PlayToTheResult(script));
    EXPECT_TRUE(eng::Log::Contains("游戏失败"));
    EXPECT_EQ(uichild::Part<eng::Text>(ui().GameResultPanel.gameObject(), "TitleImage/ResultTitle")->text(), "失败");
    EXPECT_TRUE(eng::Log::Contains("统计: Level1 Fail"));
    EXPECT_LT(GameControl::curPlayerObject->transform().position().y, -1.2f) << "down in the gap";
    const auto pack = FileOnDisk().Get<eng::IntArrayList>("PackageItems");
    ASSERT_TRUE(pack);
    EXPECT_FALSE(PackHolds(*pack, 2200001));
}

}  // namespace
