/*
 * Turns an object by a small step each physics tick, after Start has chosen the object and saved
 * the pose that OnDisable restores.
 */
#include "play/ShowItem.h"

#include "engine/assets/JsonRead.h"
#include "engine/assets/LoadContext.h"
#include "engine/core/Time.h"

void ShowItem::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    using namespace eng::jsonread;
    ctx.BindObject(data, "rotateObj", rotateObj);
    rotateSpeed = Float(data, "rotateSpeed", rotateSpeed);
    isWorld = Bool(data, "isWorld", isWorld);
    rotateAxis = Vec3(data, "rotateAxis", rotateAxis);
}

void ShowItem::Start() {
    if (!rotateObj) rotateObj = &gameObject();
    startPosition = rotateObj->transform().position();
    startRotation = rotateObj->transform().rotation();
    posed_ = true;
}

void ShowItem::FixedUpdate() {
    if (!rotateObj) return;
    eng::Transform& t = rotateObj->transform();
    // The angle is in degrees: speed 2 with a 0.02 s step gives 2 * 90 * 0.02 = 3.6.
    const eng::Quaternion turn = eng::Quaternion::Euler(rotateAxis * (rotateSpeed * 90 * eng::Time::deltaTime()));
    // The multiplication order picks the axis frame: turn on the left uses world axes, on the
    // right the object's own.
    t.set_rotation(isWorld ? turn * t.rotation() : t.rotation() * turn);
}

void ShowItem::OnDisable() {
    if (!posed_ || !rotateObj) return;
    rotateObj->transform().set_position(startPosition);
    rotateObj->transform().set_rotation(startRotation);
}
