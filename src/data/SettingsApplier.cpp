/*
 * Settings values leave here for the rest of the game through one shared table of callable hooks.
 * Steps that carry a value read it at the moment of the call, so a single step can be run alone
 * after one setting changes, while ApplySettings runs them all in turn.
 */
#include "data/SettingsApplier.h"

#include "data/GameSettings.h"

namespace {

template <class F, class... Args>
void Call(const F& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}

}  // namespace

SettingsHooks& SettingsApplier::Hooks() {
    static SettingsHooks hooks;
    return hooks;
}

void SettingsApplier::ApplySettings() {
    ApplyResolution();
    ApplyShadow();
    ApplyFPSDisplay();
    ApplyPostEffect();
    ApplyInverseTips();
    ApplyBGMVolume();
    ApplyEffectVolume();
}

void SettingsApplier::ApplyResolution() {
    const int r = GameSettings::Get().Resolution;
    // A percentage outside 1 to 100 is ignored, not clamped: 0 or 150 leaves the screen as it was.
    if (r > 0 && r <= 100) Call(Hooks().SetScreenResolution, r);
}

void SettingsApplier::ApplyShadow() { Call(Hooks().RefreshShadows); }

void SettingsApplier::ApplyFPSDisplay() { Call(Hooks().ShowFpsDisplay, GameSettings::Get().FPS == 1); }

void SettingsApplier::ApplyPostEffect() { Call(Hooks().RefreshPostEffects); }

void SettingsApplier::ApplyInverseTips() {
    GameSettings& s = GameSettings::Get();
    SettingsHooks& h = Hooks();
    Call(h.RebindKickAndJump, s.Inverse);
    // The unswapped texts are taken once and kept, because the setters below overwrite what the
    // getters read. Reading again after a swap would take the swapped texts for the originals.
    if (!s.TipsTextsKept) {
        s.KickTipsText = h.GetKickTipText ? h.GetKickTipText() : "";
        s.JumpTipsText = h.GetJumpTipText ? h.GetJumpTipText() : "";
        s.TipsTextsKept = true;
    }
    // Every non-zero value swaps, for the tips as for the buttons.
    const bool swapped = s.Inverse != 0;
    Call(h.SetKickTipText, swapped ? s.JumpTipsText : s.KickTipsText);
    Call(h.SetJumpTipText, swapped ? s.KickTipsText : s.JumpTipsText);
}

void SettingsApplier::ApplyBGMVolume() { Call(Hooks().SetMusicVolume, GameSettings::Get().BGMVolume); }

void SettingsApplier::ApplyEffectVolume() { Call(Hooks().SetEffectVolume, GameSettings::Get().EffectVolume); }
