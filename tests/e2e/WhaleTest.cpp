// The whale half of level 14, headless, through the play buttons: the run into
// the bubble, the cut-scene, the whale steered to the goal (the won result; the
// buttons show the whale's arrows while it lives and their own pictures after),
// a whale left unsteered swimming into the bombs (the failed result after the
// two-second block, released), and the hub reached during that block.
#include "core/WinTrigger.h"
#include "scenes/whale/PlayerWhale.h"
#include "support/GameFixture.h"
#include "support/LevelScript.h"
#include "ui/BackgroundCloudUI.h"

namespace {

class WhaleTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        CarryCola();
        GameData::Get().Levels[14].Unlocked = 1;
        EnterLevelFromMap(14);
        ASSERT_TRUE(WaitForControl());
    }
    // Plays on until the whale is there.
    bool ReachTheWhale(testsupport::LevelScript& script) {
        return RunUntil(
            [&] {
                script.Step();
                return PlayerWhale::Instance() != nullptr;
            },
            40);
    }
    static std::string SpriteOf(UiRef<eng::Image>& image) {
        const eng::Sprite* s = image.get() ? image.get()->activeSprite() : nullptr;
        return s ? s->name : std::string();
    }
};

TEST_F(WhaleTest, TheSteeredWhaleReachesTheGoalAndTheButtonsComeBack) {
    testsupport::LevelScript script;
    ASSERT_TRUE(ReachTheWhale(script));
    Run(0.1f);
    EXPECT_EQ(SpriteOf(ui().KickImage), "MoveUp");
    EXPECT_EQ(SpriteOf(ui().JumpImage), "MoveDown");
    EXPECT_EQ(BackgroundCloudUI::WhaleSpeed()(), PlayerWhale::Instance()->moveSpeed);
    ASSERT_TRUE(RunUntil(
        [&] {
            script.Step();
            return gc().gameStatue == GameState::End;
        },
        40));
    EXPECT_TRUE(WinTrigger::Instance()->playerArrived);
    EXPECT_TRUE(WinTrigger::Instance()->canArrived) << "the can rode along in the bubble";
    EXPECT_FALSE(PlayerWhale::Instance()->isSwimming);
    Run(0.1f);
    EXPECT_TRUE(Active("GameResultPanel")) << "at once";
    EXPECT_EQ(TextOf(ui().CanWinResult), "到达终点");

    gc().LeaveToHub();
    ASSERT_TRUE(WaitForScene("MainScene"));
    EXPECT_EQ(PlayerWhale::Instance(), nullptr);
    EXPECT_EQ(SpriteOf(ui().KickImage), "KickImage");
    EXPECT_EQ(SpriteOf(ui().JumpImage), "JumpImage");
    EXPECT_FALSE(BackgroundCloudUI::WhaleSpeed()().has_value());
}

TEST_F(WhaleTest, AnUnsteeredWhaleSwimsIntoTheBombsAndTheRunFailsAfterTheBlock) {
    testsupport::LevelScript script(true, false);
    ASSERT_TRUE(ReachTheWhale(script));
    ASSERT_TRUE(RunUntil([&] { return gc().gameStatue == GameState::End; }, 40));
    EXPECT_LE(player()->Hearts + player()->ExtraHearts, 0);
    EXPECT_FALSE(PlayerWhale::Instance()->isSwimming);
    EXPECT_TRUE(UIManager::IsTouchBlocked());
    Run(1.5f);
    EXPECT_EQ(TipsText(), "") << "no hearts offer in the whale half";
    EXPECT_TRUE(UIManager::IsTouchBlocked());
    EXPECT_FALSE(Active("GameResultPanel"));
    ASSERT_TRUE(RunUntil([] { return Active("GameResultPanel"); }, 1));
    EXPECT_EQ(TextOf(ui().CanWinResult), "未到终点");
    Run(1);  // the panel's own opening
    EXPECT_EQ(ui().StopTouchCount(), 0);
    EXPECT_TRUE(eng::Log::Contains("统计: Level14 Fail"));
}

TEST_F(WhaleTest, LeavingDuringTheFailureBlockReleasesIt) {
    testsupport::LevelScript script(true, false);
    ASSERT_TRUE(ReachTheWhale(script));
    Run(0.5f);
    PlayerWhale::Instance()->WhaleFail();
    EXPECT_EQ(gc().gameStatue, GameState::End);
    Run(0.5f);
    ASSERT_TRUE(UIManager::IsTouchBlocked());
    gc().LeaveToHub();
    ASSERT_TRUE(WaitForScene("MainScene"));
    Run(2.5f);
    EXPECT_EQ(ui().StopTouchCount(), 0);
    EXPECT_FALSE(Active("GameResultPanel"));
}

}  // namespace
