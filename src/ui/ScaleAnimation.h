#pragma once
// A pulse: the object jumps between maxScale / maxRotate and minScale /
// minRotate times its scale at wake, every `time` seconds of game time after a
// first hold of startDelay at the max end. The steps are instant. Disabling
// stops the pulse and puts the object back as it woke; enabling starts over.
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

class ScaleAnimation : public eng::Component {
public:
    float minScale = 0.8f;
    float maxScale = 1.2f;
    eng::Vector3 maxRotate{};  // Euler degrees
    eng::Vector3 minRotate{};
    float time = 0.5f;  // seconds of game time per end
    float startDelay = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Fields: minScale, maxScale, maxRotate, minRotate, time, startDelay.
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;

private:
    void Restore();
    void Pose(float scale, eng::Vector3 euler);
    eng::Routine ScaleChange();

    // Interface objects keep their anchored position; others their local one.
    eng::Vector3 basePosition_{};
    eng::Vector2 baseAnchored_{};
    eng::Quaternion baseRotation_ = eng::Quaternion::Identity();
    eng::Vector3 baseScale_ = eng::Vector3::One();
};
