#pragma once
// Pushes the loaded settings into the running game. The screen, shadows, frame
// counter, post effects, controls and sound live in other parts of the game;
// each installs its hook here, and a missing hook is skipped.
#include <functional>
#include <string>

struct SettingsHooks {
    std::function<void(int percent)> SetScreenResolution;
    std::function<void()> RefreshShadows;
    std::function<void(bool shown)> ShowFpsDisplay;
    std::function<void()> RefreshPostEffects;
    std::function<void(int inverse)> RebindKickAndJump;
    std::function<std::string()> GetKickTipText;
    std::function<std::string()> GetJumpTipText;
    std::function<void(const std::string&)> SetKickTipText;
    std::function<void(const std::string&)> SetJumpTipText;
    std::function<void(float)> SetMusicVolume;
    std::function<void(float)> SetEffectVolume;
};

struct SettingsApplier {
    static SettingsHooks& Hooks();

    static void ApplySettings();
    static void ApplyResolution();
    static void ApplyShadow();
    static void ApplyFPSDisplay();
    static void ApplyPostEffect();
    // Rebinds the buttons and swaps the two tip texts with them.
    static void ApplyInverseTips();
    static void ApplyBGMVolume();
    static void ApplyEffectVolume();
};
