/*
 * Switches a camera's image effects on and off from the settings and the current character's mood.
 * Controls with isMoodChange join a static list while enabled, and ApplyMoodAll and
 * ResetEffectsAll work through that list. The other controls set sharpen and release the shadows
 * as soon as they are enabled. The shadow hold is one static flag shared by all controls, so a
 * release by one ends it for all.
 */
#include "play/PostEffectControl.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/GameSettings.h"
#include "data/Mood.h"
#include "data/SettingsApplier.h"
#include "engine/assets/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

using eng::PostEffectKind;

std::vector<eng::Ref<PostEffectControl>> PostEffectControl::postEffectControls;
int PostEffectControl::isShadow = 0;

namespace {
bool SharpenWanted() { return GameSettings::Get().PostEffect == 1; }

Mood CurrentMood() {
    // No current character counts as a normal mood.
    const CharacterInfo* c = GameData::Get().CurrentCharacter();
    return c ? static_cast<Mood>(c->Mood) : Mood::Normal;
}
}  // namespace

float PostEffectControl::RgbSplitCurve(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // A smoothstep scaled to the range -30 to 30: t = 0.25 gives -30 + 60 * 0.15625 = -20.625, and
    // t = 0.5 gives 0.
    return -kSplitAmount + 2 * kSplitAmount * t * t * (3 - 2 * t);
}

void PostEffectControl::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    isMoodChange = eng::jsonread::Bool(data, "isMoodChange", isMoodChange);
}

void PostEffectControl::Awake() {
    eng::Camera* cam = GetComponent<eng::Camera>();
    if (!cam) return;
    cam->Effect(PostEffectKind::Sharpen).enabled = false;
    if (!isMoodChange) return;
    cam->Effect(PostEffectKind::Invert).enabled = false;
    cam->Effect(PostEffectKind::Greyscale).enabled = false;
    // Goes through Set, so a camera without a split stays without one.
    Set(PostEffectKind::RgbSplit, false);
}

void PostEffectControl::OnEnable() {
    if (isMoodChange) {
        postEffectControls.push_back(this);
        return;
    }
    Set(PostEffectKind::Sharpen, SharpenWanted());
    ReleaseShadows();
}

void PostEffectControl::OnDisable() {
    if (!isMoodChange) return;
    std::erase(postEffectControls, eng::Ref<PostEffectControl>(this));
}

void PostEffectControl::Set(PostEffectKind kind, bool on) {
    eng::Camera* cam = GetComponent<eng::Camera>();
    if (!cam || !cam->FindEffect(kind)) return;  // a missing split is not added
    cam->Effect(kind).enabled = on;
}

bool PostEffectControl::IsOn(PostEffectKind kind) const {
    const eng::Camera* cam = GetComponent<eng::Camera>();
    const eng::PostEffect* e = cam ? cam->FindEffect(kind) : nullptr;
    return e && e->enabled;
}

void PostEffectControl::SetMood(bool invert, bool grey, bool split) {
    Set(PostEffectKind::Invert, invert);
    Set(PostEffectKind::Greyscale, grey);
    if (split) {
        StartRoutine(RGBSplitAnim(), "RGBSplitAnim");
    } else {
        StopRoutine("RGBSplitAnim");
        Set(PostEffectKind::RgbSplit, false);
    }
}

void PostEffectControl::ApplyMood() {
    const Mood mood = CurrentMood();
    // Sharpen is kept for moods that have no effect of their own; the three named here switch it
    // off whatever the setting says.
    const bool plain = mood != Mood::Schizophrenia && mood != Mood::Depressive && mood != Mood::Ill;
    Set(PostEffectKind::Sharpen, plain && SharpenWanted());
    StopRoutine("RGBSplitAnim");
    // Each flag belongs to one mood, so at most one of the three effects is on. Any other mood
    // turns them all off.
    SetMood(mood == Mood::Ill, mood == Mood::Depressive, mood == Mood::Schizophrenia);
    if (mood == Mood::Ill || mood == Mood::Depressive) HoldShadows();
    else ReleaseShadows();
}

void PostEffectControl::ResetEffects() {
    Set(PostEffectKind::Sharpen, SharpenWanted());
    SetMood(false, false, false);
    ReleaseShadows();
}

void PostEffectControl::ApplyMoodAll() {
    auto list = postEffectControls;  // a control may leave the list meanwhile
    for (auto& c : list)
        if (c) c->ApplyMood();
}

void PostEffectControl::ResetEffectsAll() {
    auto list = postEffectControls;
    for (auto& c : list)
        if (c) c->ResetEffects();
}

eng::Routine PostEffectControl::RGBSplitAnim() {
    Set(PostEffectKind::RgbSplit, true);
    // Halfway along the curve the amount is 0, so the pulse starts from no visible split instead
    // of jumping to an extreme.
    float t = 0.5f;
    bool rising = true;
    for (;;) {
        eng::Camera* cam = GetComponent<eng::Camera>();
        if (cam && cam->FindEffect(PostEffectKind::RgbSplit)) cam->Effect(PostEffectKind::RgbSplit).amount = RgbSplitCurve(t);
        co_await eng::Wait::NextFrame();
        const float dt = eng::Time::deltaTime();
        if (rising) {
            t += dt;
            // Clamping before reversing keeps t within 0 to 1 after a long frame. The first rise
            // from 0.5 takes half a second, and each full sweep after it one second.
            if (t > 1) t = 1, rising = false;
        } else {
            t -= dt;
            if (t < 0) t = 0, rising = true;
        }
    }
}

void PostEffectControl::HoldShadows() {
    GameSettings& s = GameSettings::Get();
    // If the user already has shadows off there is nothing to hold, and isShadow stays 0 so that a
    // later release does not turn them on. A repeated hold also ends here, because the first one
    // set Shadow to 0.
    if (s.Shadow != 1) return;
    isShadow = 1;
    s.Shadow = 0;
    SettingsApplier::ApplyShadow();
}

void PostEffectControl::ReleaseShadows() {
    // Restores the setting only when a mood took it away.
    if (isShadow != 1) return;
    GameSettings::Get().Shadow = 1;
    isShadow = 0;
    SettingsApplier::ApplyShadow();
}
