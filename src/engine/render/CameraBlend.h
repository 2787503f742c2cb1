#pragma once
// Moves its camera to the live one of a set of shots (plain objects that stand
// where the camera should be). The live shot is the one switched on last among
// those that are on; when it changes, the camera cuts to it or eases in over
// the blend's seconds, then follows it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace eng {

enum class BlendStyle { Cut, EaseIn };

struct CameraBlendDefinition {
    BlendStyle style = BlendStyle::Cut;
    float seconds = 2;
};

class CameraBlend : public Component {
public:
    CameraBlendDefinition defaultBlend;
    std::vector<Ref<GameObject>> shots;

    // Authored: "defaultBlend": {"style": "Cut" | "EaseIn", "seconds": s}, "shots": [paths].
    void Load(const nlohmann::json& data, LoadContext& ctx) override;
    void LateUpdate() override;

    GameObject* liveShot() const { return live_.get(); }
    bool blending() const { return blendLeft_ > 0; }
    // The share of the way from the old pose that ease-in has covered at t in [0, 1].
    static float EaseIn(float t) { return t <= 0 ? 0 : t >= 1 ? 1 : t * t; }

private:
    void PickLive();

    Ref<GameObject> live_;
    std::vector<bool> wasOn_;
    Vector3 fromPosition_;
    Quaternion fromRotation_;
    float blendLeft_ = 0;
    float blendLength_ = 0;
};

}  // namespace eng
