// The settings panel through its buttons: the switches, the resolution, the
// volumes, the update hint and the play speed, and what a restart keeps.
#include "core/HubModels.h"
#include "core/SettingsPanel.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "play/GameSound.h"
#include "support/GameFixture.h"

namespace {

// The game is booted for each test, which then works on the live settings. Changing S() alters
// memory only; a value is on disk once a Save call, a switch or the close button has written it.
class SettingsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
    }
    void Open() {
        ASSERT_TRUE(Click("GameSettingBtn"));
        ASSERT_TRUE(Active("GameSettingPanel"));
    }
    void Close() { ASSERT_TRUE(Click("GameSettingCloseBtn")); }
    // "On" or "Off", as the switch shows it.
    static std::string Switch(const UiRef<eng::Button>& button) {
        // A switch is drawn by two children, of which exactly one should be active. Any other
        // combination gives a third text, so a comparison with "On" or "Off" fails and says why.
        eng::Transform* t = button.transform();
        const bool on = t->Find("On")->gameObject().activeSelf(),
                   off = t->Find("Off")->gameObject().activeSelf();
        return on && !off ? "On" : off && !on ? "Off" : "both or neither";
    }
    std::string Selected() {
        // Joins the names of all marked choices. Two marks would read "LowHigh" and none would
        // read as empty, so equality with one name also proves that the others are unmarked.
        std::string marked;
        for (const char* name : {"Low", "Middle", "High"})
            if (ui().ResolutionSelectRoot.transform()
                    ->Find(std::string(name) + "/Selected")
                    ->gameObject()
                    .activeSelf())
                marked += name;
        return marked;
    }
    GameSettings& S() { return GameSettings::Get(); }
};

TEST_F(SettingsTest, OpeningShowsTheStoredSettingsInPlaceOfTheHub) {
    // Set before the panel opens, because the text is checked right after opening.
    S().SkipAdCount = 3;
    Open();
    EXPECT_FALSE(Active("DefaultPanel"));
    EXPECT_FALSE(gc().hubModels().defaultModles->activeSelf());
    EXPECT_EQ(eng::Camera::main()->backgroundColor,
              (eng::Color{0.654902f, 0.8745098f, 0.90588236f, 0}));
    EXPECT_EQ(Switch(ui().ShadowBtn), "On");
    EXPECT_EQ(Switch(ui().ShowFPSBtn), "On");
    EXPECT_EQ(Switch(ui().FastStartBtn), "Off");
    EXPECT_EQ(Switch(ui().PostEffectBtn), "Off");
    EXPECT_EQ(Switch(ui().InverseBtn), "Off");
    EXPECT_EQ(Selected(), "Middle");  // 80 percent
    EXPECT_EQ(TextOf(ui().AdsSkipText), "剩余广告跳过次数：3");
    EXPECT_FALSE(Active("GameUpdateImage"));
    Close();
    EXPECT_TRUE(Active("DefaultPanel"));
    EXPECT_FALSE(Active("GameSettingPanel"));
    EXPECT_TRUE(gc().hubModels().defaultModles->activeSelf());
}

TEST_F(SettingsTest, TheSwitchesAndTheResolutionPersistAcrossARestart) {
    Open();
    // One press each, starting from the state the test above shows: shadow and frame rate go off,
    // the other three go on.
    for (const char* b : {"ShadowBtn", "ShowFPSBtn", "FastStartBtn", "PostEffectBtn", "InverseBtn"})
        ASSERT_TRUE(Click(b, 0.1f)) << b;
    EXPECT_EQ(Switch(ui().ShadowBtn), "Off");
    EXPECT_EQ(Switch(ui().InverseBtn), "On");
    EXPECT_FALSE(Active("TestHud")) << "the frame-rate text follows at once";
    // With the buttons inverted, the kick side carries the jump text.
    const std::string kickTip =
        ui().KickTips.gameObject()->GetComponentInChildren<eng::Text>(true)->text();
    EXPECT_EQ(kickTip, "点击跳跃") << "the tip labels swap with the buttons";
    ASSERT_TRUE(Click("Low", 0.1f));
    EXPECT_EQ(Selected(), "Low");
    // 1280 * 65 / 100 is 832. The multiplication has to come first, since 65 / 100 is 0 in whole
    // numbers.
    EXPECT_EQ(eng::Platform::display().width(), 1280 * 65 / 100);

    Restart();  // without closing the panel: each switch was saved when it flipped
    EXPECT_EQ(S().Shadow, 0);
    EXPECT_EQ(S().FPS, 0);
    EXPECT_EQ(S().FastStart, 1);
    EXPECT_EQ(S().PostEffect, 1);
    EXPECT_EQ(S().Inverse, 1);
    EXPECT_EQ(S().Resolution, 65);
    EXPECT_FALSE(Active("TestHud"));
    Open();
    EXPECT_EQ(Switch(ui().ShadowBtn), "Off");
    EXPECT_EQ(Switch(ui().FastStartBtn), "On");
    EXPECT_EQ(Selected(), "Low");
    // The way back is tested as well: shadow from 0 to 1 and resolution from 65 to 100. Both must
    // replace values that an earlier run stored.
    ASSERT_TRUE(Click("ShadowBtn", 0.1f));
    ASSERT_TRUE(Click("High", 0.1f));
    Restart();
    EXPECT_EQ(S().Shadow, 1);
    EXPECT_EQ(S().Resolution, 100);
}

TEST_F(SettingsTest, AnOddStoredValueShowsOffAndTheFirstToggleMakesItZero) {
    // 2 is neither of the usual values. The display counts only 1 as on, while the toggle turns
    // anything but 0 into 0, so the first press goes from 2 to 0 with the switch reading "Off"
    // before it, and the second goes from 0 to 1.
    S().PostEffect = 2;
    GameSettings::SavePostEffect();
    Open();
    EXPECT_EQ(Switch(ui().PostEffectBtn), "Off");
    ASSERT_TRUE(Click("PostEffectBtn", 0.1f));
    EXPECT_EQ(S().PostEffect, 0);
    ASSERT_TRUE(Click("PostEffectBtn", 0.1f));
    EXPECT_EQ(S().PostEffect, 1);
}

TEST_F(SettingsTest, VolumesApplyAtOnceAndAreSavedOnlyByTheCloseButton) {
    Open();
    ASSERT_TRUE(eng::UiDriver::SetSlider("BGMVolumeSlider", 0.3f));
    ASSERT_TRUE(eng::UiDriver::SetSlider("EffectVolumeSlider", 0.6f));
    GameSound& sound = *GameSound::Instance();
    eng::AudioSource* music = sound.curBGM.get();
    ASSERT_TRUE(music && music->isPlaying()) << "the hub's music plays";
    // The slider scales each source's own base volume and doesn't replace it. A source with a base
    // of 0.5 would play at 0.15 here.
    EXPECT_FLOAT_EQ(music->volume(), 0.3f * sound.BaseVolume(*music)) << "the playing music follows the slider";
    // The effect slider must reach two places at once, the sound manager that plays and the
    // settings that are saved later.
    EXPECT_FLOAT_EQ(sound.EffectVolume, 0.6f);
    EXPECT_FLOAT_EQ(S().EffectVolume, 0.6f);
    Restart();  // left without the close button
    // Back at the stored 1.0, because the slider's 0.3 was only in memory. The switches differ:
    // they save on each press.
    EXPECT_FLOAT_EQ(S().BGMVolume, 1.0f);
    Open();
    EXPECT_FLOAT_EQ(ui().BGMVolumeSlider.get()->value(), 1.0f);
    // The same move again, this time ended by the close button, which is the only difference
    // between the two halves of the test.
    ASSERT_TRUE(eng::UiDriver::SetSlider("BGMVolumeSlider", 0.3f));
    Close();
    Restart();
    EXPECT_FLOAT_EQ(S().BGMVolume, 0.3f);
    Open();
    EXPECT_FLOAT_EQ(ui().BGMVolumeSlider.get()->value(), 0.3f);
}

TEST_F(SettingsTest, TheStoredVolumesReachTheSoundManagerAtStart) {
    S().BGMVolume = 0.25f;
    S().EffectVolume = 0.5f;
    // Both values are written straight to the settings file and the panel stays closed, so only
    // the start can bring them to the sound manager.
    GameSettings::SaveBGMVolume();
    GameSettings::SaveEffectVolume();
    Restart();
    // Fetched after the restart, so the checks look at the manager and the music of the new run.
    GameSound& sound = *GameSound::Instance();
    EXPECT_FLOAT_EQ(sound.BGMVolume, 0.25f);
    EXPECT_FLOAT_EQ(sound.EffectVolume, 0.5f);
    eng::AudioSource* music = sound.curBGM.get();
    ASSERT_TRUE(music && music->isPlaying()) << "the hub's music plays";
    EXPECT_FLOAT_EQ(music->volume(), 0.25f * sound.BaseVolume(*music));
}

TEST_F(SettingsTest, TheUpdateHintShowsOnlyForANewerServerVersion) {
    // Set before opening, since the hint is decided as the panel opens. That is also why the panel
    // is closed and opened again for the second version.
    S().ServerAppVersion = "1.0.10";
    Open();
    EXPECT_TRUE(Active("GameUpdateImage"));
    Close();
    S().ServerAppVersion = "0.10.0";  // "0100" reads larger than "100" as bare digits
    Open();
    EXPECT_FALSE(Active("GameUpdateImage"));
}

TEST_F(SettingsTest, FivePressesOfThePlaySpeedComeBackToTheFirstSpeed) {
    Open();
    std::vector<std::string> shown;
    // The cycle starts at X1, climbs to X2, drops to X0.75 and is back at X1 on the fifth press.
    // The settings panel and the in-level panel show the speed in separate texts, which have to
    // agree after each press.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(Click("TimeScaleBtn", 0.05f));
        shown.push_back(TextOf(ui().TimeScale));
        EXPECT_EQ(TextOf(ui().GamingTimeScale), shown.back());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"X1.25", "X1.5", "X2", "X0.75", "X1"}));
    EXPECT_EQ(gc().timeScale, 1.0f);
}

TEST_F(SettingsTest, TheInLevelPanelPausesOnlyWhileALevelIsPlayed) {
    // Called directly from the hub, where no level is being played.
    gc().settingsPanel().OpenPlaySettings();
    // Gives a pause or a panel time to appear, so that finding neither means something.
    Run(0.5f);
    EXPECT_FALSE(gc().IsPaused);
    EXPECT_FALSE(Active("GamingSettingPanel"));

    CarryCola();
    EnterLevelFromMap(1);
    ASSERT_TRUE(WaitForControl());
    ASSERT_TRUE(Click("GamingSettingBtn"));
    EXPECT_TRUE(gc().IsPaused);
    EXPECT_TRUE(Active("GamingSettingPanel"));
    ASSERT_TRUE(Click("ContinueBtn"));
    EXPECT_FALSE(Active("GamingSettingPanel"));
    // The panel closes at once but the game stays paused while the countdown runs, so the end of
    // the pause is waited for.
    ASSERT_TRUE(RunUntil([this] { return !gc().IsPaused; }, 3)) << "resumed after the countdown";

    // The state is forced to the end of a level while the button can still be clicked. The click
    // must then neither pause the game nor open the panel.
    gc().gameStatue = GameState::End;  // the level is over
    ASSERT_TRUE(Click("GamingSettingBtn"));
    EXPECT_FALSE(gc().IsPaused);
    EXPECT_FALSE(Active("GamingSettingPanel"));
}

}  // namespace
