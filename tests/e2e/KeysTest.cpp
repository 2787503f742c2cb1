// The keyboard as a desktop player uses it, through eng::Input: Space and J
// press the play screen's jump and kick buttons as fingers do, Escape pauses
// and resumes a level and closes the topmost panel or message box.
#include "support/GameFixture.h"

#include "engine/platform/Input.h"
#include "play/PlayerCharacterController.h"

namespace {

using eng::KeyCode;

// Sends key changes to eng::Input and lets time pass after each, so that the game reacts as it
// would to a real keyboard. Play brings a test into level 1 with control in hand, and Kicking and
// Jumping read the result from the player, not from the buttons. The Escape tests cover both the
// level and the hub.
class KeysTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
    }
    void Key(KeyCode key, bool down, float settle = 0.1f) {
        eng::Input::SetKey(key, down);
        Run(settle);
    }
    void Tap(KeyCode key, float settle = 0.1f) {
        Key(key, true);
        // The settle time applies to the release alone; the press before it gets the default 0.1
        // seconds.
        Key(key, false, settle);
    }
    void Play() {
        CarryCola();
        EnterLevelFromMap(1);
        ASSERT_TRUE(WaitForControl());
    }
    bool Kicking() { return player()->IsRoutineRunning("KickRepeat"); }
    // A player without a PCC counts as not jumping.
    bool Jumping() { return player()->PCC && player()->PCC->jump(); }
};

TEST_F(KeysTest, SpaceAndJPressTheJumpAndKickButtonsSeparately) {
    Play();
    for (const bool swapped : {false, true}) {
        SCOPED_TRACE(swapped ? "swapped controls" : "normal controls");
        GameSettings::Get().Inverse = swapped ? 1 : 0;
        // The buttons are bound again after the setting changes, so each pass tests bindings made
        // under its own setting: swapped, Space kicks and J jumps.
        ui().BindJumpKickButtons();
        const KeyCode kick = swapped ? KeyCode::Space : KeyCode::J;
        const KeyCode jump = swapped ? KeyCode::J : KeyCode::Space;
        Key(kick, true);
        EXPECT_TRUE(Kicking());
        EXPECT_FALSE(Jumping());
        Key(jump, true, 0.02f);
        EXPECT_TRUE(Jumping()) << "the jump is held while the kick is";
        EXPECT_TRUE(Kicking());
        Key(jump, false, 0.02f);
        EXPECT_FALSE(Jumping());
        EXPECT_TRUE(Kicking()) << "letting go of the jump leaves the kick held";
        Key(kick, false);
        EXPECT_FALSE(Kicking());
    }
}

TEST_F(KeysTest, EscapePausesALevelAndResumesItWithTheCountdown) {
    Play();
    Tap(KeyCode::Escape);
    EXPECT_TRUE(gc().IsPaused);
    Tap(KeyCode::Space);
    EXPECT_FALSE(Jumping()) << "the play buttons are hidden while paused";
    // The longer wait leaves room for the countdown, after which the pause has ended and the
    // player has control.
    Tap(KeyCode::Escape, 2.5f);
    EXPECT_FALSE(gc().IsPaused);
    EXPECT_TRUE(player()->HasControl);

    ASSERT_TRUE(Click("GamingSettingBtn"));
    ASSERT_TRUE(Active("GamingSettingPanel"));
    Tap(KeyCode::Escape, 0.6f);
    EXPECT_FALSE(Active("GamingSettingPanel")) << "the panel on top closes, not the pause button under it";
}

TEST_F(KeysTest, EscapeClosesTheTopmostMessageBoxThenThePanel) {
    ASSERT_TRUE(Click("GameSettingBtn"));
    ASSERT_TRUE(Active("GameSettingPanel"));
    ui().ShowTips("测试");
    Run(0.5f);
    ASSERT_EQ(TipsText(), "测试");
    Tap(KeyCode::Escape, 0.6f);
    // An empty text shows that the message box has gone, while the panel beneath must have
    // survived the same key press.
    EXPECT_EQ(TipsText(), "");
    EXPECT_TRUE(Active("GameSettingPanel"));
    Tap(KeyCode::Escape, 0.6f);
    EXPECT_FALSE(Active("GameSettingPanel"));
    EXPECT_TRUE(Active("DefaultPanel"));
    Tap(KeyCode::Escape, 0.6f);
    EXPECT_TRUE(Active("DefaultPanel")) << "on the bare hub Escape does nothing";
}

}  // namespace
