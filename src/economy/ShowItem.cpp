/*
 * Adds a small rotation each frame, scaled by frame time so the speed does not depend on the frame
 * rate.
 */
#include "economy/ShowItem.h"

#include "engine/assets/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

void ShowItem::Update() {
    eng::Transform& t = transform();
    // The step multiplies from the left, so a tilted model still turns about its parent's upright
    // axis.
    t.set_localRotation(eng::Quaternion::AngleAxis(degreesPerSecond * eng::Time::unscaledDeltaTime(), {0, 1, 0}) *
                        t.localRotation());
}

void ShowItem::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    degreesPerSecond = eng::jsonread::Float(data, "degreesPerSecond", degreesPerSecond);
}
