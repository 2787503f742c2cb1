#pragma once
// The hub's settings panel ("GameSettingPanel") and the one inside a level
// ("GamingSettingPanel"). Each toggle flips its setting, redraws the panel,
// saves the setting and applies it; the volume sliders apply at once and are
// saved when the panel is closed by its close button.
#include <string>
#include <string_view>

class GameControl;
class UIManager;

class SettingsPanel {
public:
    explicit SettingsPanel(GameControl& gc) : gc_(gc) {}

    void OpenSettings();
    void CloseSettings();
    void RefreshSettingsPanel();

    void ToggleShadow();
    void ToggleFPS();
    void ToggleFastStart();
    void TogglePostEffect();
    void ToggleInverse();
    // 0 low, 1 middle, 2 high.
    void ChooseResolution(int level);
    void OnBGMSliderChanged(float value);
    void OnEffectSliderChanged(float value);

    // Only while a level is played: pauses it and opens the in-level panel.
    void OpenPlaySettings();
    // The continue button: the panel goes and the level resumes after the countdown.
    void ClosePlaySettings();
    // The next of the five play speeds, shown as "X1.25".
    void CyclePlaySpeed();

    // After the player was moved: the level's shadow projector redraws (shadows on only).
    static void RefreshShadowProjector();

    static std::string SpeedText(float speed);

private:
    static void Flip(int& setting);
    void RefreshUpdateHint(UIManager& ui);

    GameControl& gc_;
};
