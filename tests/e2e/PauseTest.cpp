// Pausing a level and the 3-2-1 countdown before play goes on.
#include "support/GameFixture.h"

namespace {

// Each test starts in a running level 1 with control given. The countdown has to run while the
// time scale is 0, so it can't depend on scaled game time.
class PauseTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        CarryCola();
        // Differs from the normal 1, so a resume that merely reset the speed would be noticed.
        gc().timeScale = 2.0f;  // the play speed chosen in the settings
        EnterLevelFromMap(1);
        ASSERT_TRUE(WaitForControl());
    }
    std::string Countdown() {
        eng::GameObject* go = ui().CountDownText.gameObject();
        // An empty string means that no count is showing, whether the text is hidden or absent.
        return go && go->activeInHierarchy() ? go->GetComponent<eng::Text>()->text() : "";
    }
};

TEST_F(PauseTest, PauseStopsTheClockAndResumeCountsDownInRealTime) {
    EXPECT_EQ(eng::Time::timeScale(), 2.0f);
    ASSERT_TRUE(Click("GamePauseBtn", 0.05f));
    EXPECT_TRUE(gc().IsPaused);
    EXPECT_EQ(eng::Time::timeScale(), 0);
    EXPECT_TRUE(Active("PauseText"));
    EXPECT_TRUE(Active("PlayImage"));
    EXPECT_FALSE(Active("PauseImage"));
    EXPECT_FALSE(Active("TouchPanel"));
    const float frozen = eng::Time::time();
    Run(1.0f);
    EXPECT_EQ(eng::Time::time(), frozen);

    // Pressed through the driver directly, so the 3 is read before any more time is run.
    ASSERT_TRUE(eng::UiDriver::Click("GamePauseBtn"));
    EXPECT_EQ(Countdown(), "3");
    EXPECT_FALSE(Active("PauseText"));
    EXPECT_TRUE(Active("TouchPanel"));
    Run(0.75f);
    EXPECT_EQ(Countdown(), "2");
    // Pressing again while counting starts the count from 3.
    ASSERT_TRUE(eng::UiDriver::Click("GamePauseBtn"));
    EXPECT_EQ(Countdown(), "3");
    // Without the restart, 0.75 + 1.45 = 2.2 would have passed, and the count is already over at
    // 1.45 + 0.7 = 2.15. Still showing 1 proves it began anew.
    Run(1.45f);
    EXPECT_EQ(Countdown(), "1");
    EXPECT_TRUE(gc().IsPaused);
    Run(0.7f);
    EXPECT_EQ(Countdown(), "");
    EXPECT_FALSE(gc().IsPaused);
    EXPECT_EQ(eng::Time::timeScale(), 2.0f);  // the chosen speed, not 1
    EXPECT_TRUE(player()->HasControl);
    EXPECT_TRUE(Active("PauseImage"));
}

TEST_F(PauseTest, UnpausingWithoutEnergyFailsTheLevel) {
    ASSERT_TRUE(Click("GamePauseBtn", 0.05f));
    player()->Energy = 0;
    // 2.3 outlasts the whole count, so the energy check at its end has happened.
    ASSERT_TRUE(Click("GamePauseBtn", 2.3f));
    EXPECT_FALSE(player()->HasControl);
    EXPECT_EQ(gc().gameStatue, GameState::End);
    EXPECT_TRUE(eng::Log::Contains("游戏失败"));
}

TEST_F(PauseTest, ACountdownDoesNotOutliveARestart) {
    ASSERT_TRUE(Click("GamePauseBtn", 0.05f));
    ASSERT_TRUE(Click("GamePauseBtn", 0.05f));  // the countdown runs
    gc().RestartLevel();
    EXPECT_FALSE(Active("CountDownText"));
    ASSERT_TRUE(WaitForControl());
    EXPECT_EQ(ui().StopTouchCount(), 0);
    ASSERT_TRUE(Click("GamePauseBtn", 0.05f));  // paused in the new run
    // Longer than a full countdown: one left over from the old run would have ended the new pause
    // by now.
    Run(2.5f);
    EXPECT_TRUE(gc().IsPaused);
    EXPECT_EQ(eng::Time::timeScale(), 0);
}

TEST_F(PauseTest, ACountdownDoesNotOutliveLeavingTheLevel) {
    ASSERT_TRUE(Click("GamePauseBtn", 0.05f));
    ASSERT_TRUE(Click("GamePauseBtn", 0.05f));
    gc().LeaveToHub();
    ASSERT_TRUE(WaitForScene("MainScene"));
    Run(2.5f);
    // No resume happened in this test, so this log line could only come from a countdown that
    // survived the scene change.
    EXPECT_FALSE(eng::Log::Contains("游戏暂停: False"));
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_FALSE(gc().IsPaused);
}

}  // namespace
