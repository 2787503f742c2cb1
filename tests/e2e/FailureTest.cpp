// A level that ends badly: the energy runs out and the offer is declined; and
// the hearts run out and the advert is watched, after which play goes on.
#include "support/GameFixture.h"

namespace {

class FailureTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        BootIntoLevel(1);
        eng::Log::Clear();
    }
};

TEST_F(FailureTest, DecliningTheEnergyOfferFailsTheLevel) {
    player()->Energy = 0;
    player()->HasControl = false;
    gc().OnEnergyExhausted();  // as the player's energy drain reports it
    Run(0.1f);
    EXPECT_TRUE(gc().IsPaused);
    EXPECT_EQ(eng::Time::timeScale(), 0);
    EXPECT_EQ(TipsText(), "能量耗尽，观看广告增加100能量，是否继续？");
    // The close button waits 2.5 s of real time, also while the game is paused.
    EXPECT_FALSE(eng::UiDriver::Click("CloseBtn"));
    Run(2.5f);
    ASSERT_TRUE(Click("CloseBtn"));
    EXPECT_EQ(gc().gameStatue, GameState::End);
    EXPECT_TRUE(eng::Log::Contains("游戏失败"));

    ASSERT_TRUE(RunUntil([] { return Active("GameResultPanel"); }, 4));
    Run(0.5f);
    EXPECT_EQ(TextOf(ui().CanWinResult), "未到终点");
    EXPECT_EQ(TextOf(ui().CoinResult), "0");
    EXPECT_TRUE(Active("ReturnCokeAds"));
    EXPECT_FALSE(Active("CoinMultiplyAds"));
    EXPECT_TRUE(Active("GamePassVideoBtn"));
    EXPECT_FALSE(ui().ResultNextBtn.get()->interactable());
    EXPECT_TRUE(eng::Log::Contains("统计: Level1 Fail"));
    EXPECT_EQ(character().Coins, 0);

    // Replay starts the level afresh.
    ASSERT_TRUE(Click("ResultReplayBtn", 0.1f));
    ASSERT_TRUE(WaitForControl());
    EXPECT_EQ(gc().gameStatue, GameState::Playing);
    EXPECT_FALSE(gc().IsPaused);
    EXPECT_EQ(ui().StopTouchCount(), 0);
}

TEST_F(FailureTest, WatchingTheHeartsAdvertRestoresTheHeartsAndResumes) {
    player()->Hearts = 0;
    player()->HasControl = false;
    gc().OnLivesExhausted();  // as the player's hurt reports it
    Run(0.7f);
    EXPECT_TRUE(gc().IsPaused);
    EXPECT_EQ(TipsText(), "生命耗尽，观看广告恢复全部生命，是否继续？");
    ASSERT_TRUE(Click("ConfirmBtn"));
    ASSERT_TRUE(RunUntil([] { return TipsText() == "生命已恢复!"; }, 2));
    EXPECT_EQ(player()->Hearts, character().Hearts);
    EXPECT_EQ(GameSettings::Get().RecoverHeartCount, 1);
    EXPECT_TRUE(eng::Log::Contains("统计: AddHeartAds Play"));
    ASSERT_TRUE(Click("ConfirmBtn", 0.1f));
    // The countdown, then control comes back.
    EXPECT_TRUE(Active("CountDownText"));
    Run(2.2f);
    EXPECT_FALSE(gc().IsPaused);
    EXPECT_TRUE(player()->HasControl);
    EXPECT_EQ(gc().gameStatue, GameState::Playing);
}

TEST_F(FailureTest, WithoutCarriedColasReplayLeavesForTheHub) {
    gc().OnLevelFailed();  // as a death trigger reports it
    ASSERT_TRUE(RunUntil([] { return Active("GameResultPanel"); }, 4));
    Run(0.5f);
    GameData::Get().SelfItems.clear();
    ASSERT_TRUE(Click("ResultReplayBtn", 0.1f));
    EXPECT_EQ(TipsText(), "携带可乐耗尽，无法继续！");
    ASSERT_TRUE(Click("ConfirmBtn", 0.1f));
    ASSERT_TRUE(WaitForScene("MainScene"));
    Run(2.5f);
    EXPECT_EQ(gc().gameStatue, GameState::End);
    EXPECT_FALSE(Active("GamingUI"));
    EXPECT_FALSE(Active("LoadingPanel"));
    EXPECT_EQ(ui().StopTouchCount(), 0);
    EXPECT_EQ(gc().curMapPage, 0);
    // The hub that was loaded again answers its buttons as before.
    ASSERT_TRUE(Click("StartGameBtn"));
    EXPECT_TRUE(Active("ChooseMapPanel"));
    EXPECT_EQ(eng::GameObject::FindObjectsOfType<GameControl>().size(), 1u);
}

}  // namespace
