#pragma once
// Simple motion of an object, stepped at every physics step by the one
// AnimationScriptControl on the boot object. Nothing moves unless isAnimated.
// - rotating: turns by rotationAngle × rotationSpeed × step time (degrees);
// - floating: moves in local space by floatDir (normalised) × floatSpeed per
//   step; each time floatRate seconds pass the direction turns on every
//   second period, the first turn coming after the first period;
// - scaling: eases the scale towards endScale, then back towards startScale,
//   by scaleSpeed × step time, switching every scaleRate seconds.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

class AnimationScript : public eng::Component {
public:
    bool isAnimated = false;
    bool isRotating = false;
    eng::Vector3 rotationAngle{};
    float rotationSpeed = 0;
    bool isFloating = false;
    eng::Vector3 floatDir{0, 0, 1};
    float floatSpeed = 0;
    float floatRate = 0;  // seconds
    bool isScaling = false;
    eng::Vector3 startScale = eng::Vector3::One();
    eng::Vector3 endScale = eng::Vector3::One();
    float scaleSpeed = 0;
    float scaleRate = 0;  // seconds

    // Every script that has started, destroyed ones included until the control sweeps them.
    static std::vector<eng::Ref<AnimationScript>>& animationScripts();

    void Start() override;
    // One step of step seconds.
    void Step(float step);
    // Fields: the public ones above, by name.
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;

private:
    bool goingUp_ = true;
    float floatTimer_ = 0;
    bool scalingUp_ = true;
    float scaleTimer_ = 0;
};
