/*
 * Records the resting pose once in Awake and derives each later scale from it. OnEnable and
 * OnDisable both go through Restore, and the endless ScaleChange routine is started and stopped by
 * its name.
 */
#include "ui/ScaleAnimation.h"

#include "engine/assets/FieldRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

void ScaleAnimation::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    eng::FieldRead read(data, ctx, "ScaleAnimation");
    read.Float("minScale", minScale);
    read.Float("maxScale", maxScale);
    read.Vec3("maxRotate", maxRotate);
    read.Vec3("minRotate", minRotate);
    read.Seconds("time", time);
    read.Seconds("startDelay", startDelay);
}

void ScaleAnimation::Awake() {
    eng::Transform& t = transform();
    if (auto* rect = GetComponent<eng::RectTransform>()) baseAnchored_ = rect->anchoredPosition();
    basePosition_ = t.localPosition();
    baseRotation_ = t.localRotation();
    baseScale_ = t.localScale();
}

void ScaleAnimation::OnEnable() {
    Restore();
    StartRoutine(ScaleChange(), "ScaleChange");
}

void ScaleAnimation::OnDisable() {
    StopRoutine("ScaleChange");
    Restore();
}

void ScaleAnimation::Restore() {
    eng::Transform& t = transform();
    if (auto* rect = GetComponent<eng::RectTransform>()) {
        rect->set_anchoredPosition(baseAnchored_);
    } else {
        t.set_localPosition(basePosition_);
    }
    t.set_localRotation(baseRotation_);
    t.set_localScale(baseScale_);
}

void ScaleAnimation::Pose(float scale, eng::Vector3 euler) {
    // Multiplies the scale at wake and not the current one, so steps do not compound: a base of 2
    // with 1.2 gives 2.4 on every pass.
    transform().set_localScale(baseScale_ * scale);
    transform().set_localRotation(eng::Quaternion::Euler(euler));
}

eng::Routine ScaleAnimation::ScaleChange() {
    Pose(maxScale, maxRotate);
    co_await eng::Wait::Seconds(startDelay);
    Pose(minScale, minRotate);
    // atMax names the pose now held. The min pose was set just above, so it starts false and the
    // first wait ends in the max pose. The loop has no exit; StopRoutine in OnDisable ends it.
    for (bool atMax = false;; atMax = !atMax) {
        co_await eng::Wait::Seconds(time);
        if (atMax) {
            Pose(minScale, minRotate);
        } else {
            Pose(maxScale, maxRotate);
        }
    }
}
