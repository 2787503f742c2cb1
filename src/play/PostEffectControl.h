#pragma once
// A camera's image effects: sharpen by the post-effect setting and, on mood
// cameras, inversion, greyscale and a pulsing RGB split by the current
// character's mood. Ill and depressive moods hold the shadows off meanwhile.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/PostEffect.h"

namespace eng {
class Camera;
}

class PostEffectControl : public eng::Component {
public:
    static constexpr float kSplitAmount = 30;

    bool isMoodChange = false;
    static std::vector<eng::Ref<PostEffectControl>> postEffectControls;
    // 1 while a mood holds the shadows off.
    static int isShadow;

    // The split amount over the pulse: -30 at 0 to 30 at 1, easing in and out.
    static float RgbSplitCurve(float t);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;

    void ApplyMood();
    void ResetEffects();
    static void ApplyMoodAll();
    static void ResetEffectsAll();

    // Effect state as shown, for the settings screen and tests; false when missing.
    bool IsOn(eng::PostEffectKind kind) const;

private:
    void Set(eng::PostEffectKind kind, bool on);
    void SetMood(bool invert, bool grey, bool split);
    eng::Routine RGBSplitAnim();
    static void HoldShadows();
    static void ReleaseShadows();
};
