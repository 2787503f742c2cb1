/*
 * Ties the settings UI, in the hub and inside a level, to the shared GameSettings. A switch or
 * resolution choice changes the setting, redraws the panel from it, saves it and, except for the
 * fast start, applies it through SettingsApplier. The volume sliders work differently: each
 * movement is applied at once, but saving waits for CloseSettings. Inside a level, opening the
 * panel pauses the game and closing it resumes through a countdown.
 */
#include "core/SettingsPanel.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/GameControl.h"
#include "core/HubModels.h"
#include "core/TextPieces.h"
#include "data/AppVersion.h"
#include "data/GameSettings.h"
#include "data/SettingsApplier.h"
#include "economy/DailyGift.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "ui/ChildParts.h"
#include "ui/UIManager.h"

namespace {

// The sky behind the settings panel.
constexpr eng::Color kSettingsBackground{0.654902f, 0.8745098f, 0.90588236f, 0};

GameSettings& S() { return GameSettings::Get(); }
UIManager* Ui() { return UIManager::Instance(); }

// "On" shown for 1, "Off" for anything else.
void ShowSwitch(eng::GameObject* button, int setting) {
    if (!button) return;
    uichild::SetActive(button, "On", setting == 1);
    uichild::SetActive(button, "Off", setting != 1);
}

void SetModelsShown(GameControl& gc, bool shown) {
    if (eng::GameObject* models = gc.hubModels().defaultModles.get()) models->SetActive(shown);
}

}  // namespace

// %g drops trailing zeros, so 1.0 gives "X1" and 1.5 gives "X1.5".
std::string SettingsPanel::SpeedText(float speed) {
    char text[32];
    std::snprintf(text, sizeof text, "X%g", static_cast<double>(speed));
    return text;
}

// 0 becomes 1 and every other value becomes 0, so the result is always one of the two.
void SettingsPanel::Flip(int& setting) { setting = setting == 0 ? 1 : 0; }

// ---------------------------------------------------------------- the hub's panel

void SettingsPanel::OpenSettings() {
    // Filled before it is shown, so the panel opens with the current values.
    RefreshSettingsPanel();
    UIManager* ui = Ui();
    if (!ui) return;
    if (eng::Camera* camera = eng::Camera::main()) camera->backgroundColor = kSettingsBackground;
    ui->DefaultPanel.SetActive(false);
    ui->ShowPanel(ui->GameSettingPanel, true, {}, eng::Ease::OutBack, 0.4f);
    // The hub's models stay hidden while the panel is open; CloseSettings shows them again.
    SetModelsShown(gc_, false);
    RefreshUpdateHint(*ui);
}

void SettingsPanel::RefreshUpdateHint(UIManager& ui) {
    ui.GameUpdateImage.SetActive(AppVersion::UpdateAvailable(kAppVersion, S().ServerAppVersion));
}

// Reads everything from GameSettings and changes no setting, so it can be called after any change.
void SettingsPanel::RefreshSettingsPanel() {
    UIManager* ui = Ui();
    if (!ui) return;
    const GameSettings& s = S();
    ShowSwitch(ui->ShadowBtn.gameObject(), s.Shadow);
    ShowSwitch(ui->ShowFPSBtn.gameObject(), s.FPS);
    ShowSwitch(ui->FastStartBtn.gameObject(), s.FastStart);
    ShowSwitch(ui->PostEffectBtn.gameObject(), s.PostEffect);
    ShowSwitch(ui->InverseBtn.gameObject(), s.Inverse);
    ui->AdsSkipText.SetText(
        s.SkipAdCount < 1 ? std::string() : "剩余广告跳过次数：" + std::to_string(s.SkipAdCount));
    // Set without notifying, so that a redraw does not come back as a slider movement and write
    // the volume again.
    ui->BGMVolumeSlider.Do([&](eng::Slider& slider) { slider.SetValueWithoutNotify(s.BGMVolume); });
    ui->EffectVolumeSlider.Do(
        [&](eng::Slider& slider) { slider.SetValueWithoutNotify(s.EffectVolume); });
    const int level = GameSettings::GetResolutionLevel();
    eng::GameObject* root = ui->ResolutionSelectRoot.gameObject();
    const char* names[] = {"Low", "Middle", "High"};
    // The position in names is the resolution level: 0 Low, 1 Middle, 2 High. Each choice is set
    // on every pass, so the old mark goes as the new one appears; a level outside 0 to 2 marks
    // none.
    for (int i = 0; i < 3; ++i)
        if (eng::GameObject* choice = uichild::Find(root, names[i]))
            uichild::SetActive(choice, "Selected", i == level);
}

void SettingsPanel::CloseSettings() {
    if (UIManager* ui = Ui()) {
        ui->DefaultPanel.SetActive(true);
        ui->HidePanel(ui->GameSettingPanel, false);
    }
    SetModelsShown(gc_, true);
    // The slider handlers do not save, so both volumes are written here, once per closing rather
    // than on each movement.
    GameSettings::SaveBGMVolume();
    GameSettings::SaveEffectVolume();
    gc_.dailyGift().RefreshDailyGiftButton();
}

void SettingsPanel::ToggleShadow() {
    // Flip works on the live setting, so the redraw, the save and the applier after it all see the
    // new value.
    Flip(S().Shadow);
    RefreshSettingsPanel();
    GameSettings::SaveShadow();
    SettingsApplier::ApplyShadow();
}

void SettingsPanel::ToggleFPS() {
    Flip(S().FPS);
    RefreshSettingsPanel();
    GameSettings::SaveFPS();
    SettingsApplier::ApplyFPSDisplay();
}

void SettingsPanel::ToggleFastStart() {
    Flip(S().FastStart);
    RefreshSettingsPanel();
    // No applier call follows: this switch is only stored here.
    GameSettings::SaveFastStart();
}

void SettingsPanel::TogglePostEffect() {
    Flip(S().PostEffect);
    RefreshSettingsPanel();
    GameSettings::SavePostEffect();
    SettingsApplier::ApplyPostEffect();
}

void SettingsPanel::ToggleInverse() {
    Flip(S().Inverse);
    RefreshSettingsPanel();
    GameSettings::SaveInverse();
    SettingsApplier::ApplyInverseTips();
}

void SettingsPanel::ChooseResolution(int level) {
    // Must come first, since the redraw reads the level back to place its mark.
    GameSettings::SetResolutionLevel(level);
    RefreshSettingsPanel();
    GameSettings::SaveResolution();
    SettingsApplier::ApplyResolution();
}

void SettingsPanel::OnBGMSliderChanged(float value) {
    // No redraw is needed, as the slider already stands at this value.
    S().BGMVolume = value;
    SettingsApplier::ApplyBGMVolume();
}

void SettingsPanel::OnEffectSliderChanged(float value) {
    S().EffectVolume = value;
    SettingsApplier::ApplyEffectVolume();
}

// ---------------------------------------------------------------- inside a level

void SettingsPanel::OpenPlaySettings() {
    // Ignored outside play, so an ended level is not paused and gets no settings panel over its
    // result.
    if (gc_.gameStatue != GameState::Playing) return;
    gc_.SetPaused(true);
    if (UIManager* ui = Ui())
        ui->ShowPanel(ui->GamingSettingPanel, true, {}, eng::Ease::OutBack, 0.4f);
}

void SettingsPanel::ClosePlaySettings() {
    gc_.SetTouchControls(true);
    // The game does not run on at once; the countdown gives the player time to get ready.
    gc_.ResumeWithCountdown();
    if (UIManager* ui = Ui())
        ui->HidePanel(ui->GamingSettingPanel, true, {}, eng::Ease::InBack, 0.4f);
}

void SettingsPanel::CyclePlaySpeed() {
    const int count = static_cast<int>(GameControl::timeScaleOptions.size());
    // Wraps to the first speed after the last: with 3 options, index 2 gives (2 + 1) % 3 = 0. The
    // list must not be empty, or the remainder would divide by zero.
    gc_.timeScaleIndex = (gc_.timeScaleIndex + 1) % count;
    gc_.timeScale = GameControl::timeScaleOptions[gc_.timeScaleIndex];
    if (UIManager* ui = Ui()) {
        // The same speed appears in two places, so both texts change together.
        ui->TimeScale.SetText(SpeedText(gc_.timeScale));
        ui->GamingTimeScale.SetText(SpeedText(gc_.timeScale));
    }
}

void SettingsPanel::RefreshShadowProjector() {
    // With shadows off there is nothing to redraw. A scene without the projector is fine too: the
    // search finds nothing and no message is sent.
    if (S().Shadow != 1) return;
    // The projector (a level object) redraws on this message.
    if (eng::GameObject* projector =
            eng::GameObject::Find("Environment/ShadowProjector/HardShadowProjector"))
        projector->SendMessage("RebuildShadow");
}
