/*
 * Started scripts enter one shared list, through which they are stepped from outside. Step applies
 * turning, floating and scaling in that order; each has its own switch, and the last two keep
 * separate timers.
 */
#include "ui/AnimationScript.h"

#include "engine/assets/FieldRead.h"
#include "engine/core/Transform.h"

void AnimationScript::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    eng::FieldRead read(data, ctx, "AnimationScript");
    read.Bool("isAnimated", isAnimated);
    read.Bool("isRotating", isRotating);
    read.Vec3("rotationAngle", rotationAngle);
    read.Float("rotationSpeed", rotationSpeed);
    read.Bool("isFloating", isFloating);
    read.Vec3("floatDir", floatDir);
    read.Float("floatSpeed", floatSpeed);
    read.Seconds("floatRate", floatRate);
    read.Bool("isScaling", isScaling);
    read.Vec3("startScale", startScale);
    read.Vec3("endScale", endScale);
    read.Float("scaleSpeed", scaleSpeed);
    read.Seconds("scaleRate", scaleRate);
}

// The list is built on the first call, so a script can register whatever the order in which static
// objects are set up.
std::vector<eng::Ref<AnimationScript>>& AnimationScript::animationScripts() {
    static std::vector<eng::Ref<AnimationScript>> scripts;
    return scripts;
}

void AnimationScript::Start() { animationScripts().emplace_back(this); }

void AnimationScript::Step(float step) {
    if (!isAnimated) return;
    eng::Transform& t = transform();
    // With rotationAngle (0, 90, 0), rotationSpeed 2 and a step of 0.02 s this turns 3.6 degrees
    // about y.
    if (isRotating) t.Rotate(rotationAngle * (rotationSpeed * step));
    if (isFloating) {
        floatTimer_ += step;
        t.Translate(t.TransformDirection(floatDir.Normalized() * floatSpeed));
        if (floatTimer_ >= floatRate) {
            // With floatRate 1 the sign flips at about 1 s, only the flag changes at 2 s, and the
            // sign flips again at 3 s: the first leg lasts one period, later ones two. The flip
            // rewrites the public floatSpeed itself.
            if (goingUp_) {
                floatSpeed = -floatSpeed;
                goingUp_ = false;
            } else {
                goingUp_ = true;
            }
            floatTimer_ = 0;
        }
    }
    if (isScaling) {
        scaleTimer_ += step;
        // The blend starts from the current scale, so the change slows as it nears the target:
        // from 1 towards 2 with a factor of 0.1 it goes 1.1, then 1.19.
        t.set_localScale(eng::Vector3::Lerp(t.localScale(), scalingUp_ ? endScale : startScale,
                                            scaleSpeed * step));
        if (scaleTimer_ >= scaleRate) {
            scaleTimer_ = 0;
            scalingUp_ = !scalingUp_;
        }
    }
}
