/*
 * Teleports the body in each physics step, so it reaches the point at once; without a target or
 * body nothing moves, and without a parent the base height is 0.
 */
#include "play/FootCollider.h"

#include "engine/assets/JsonRead.h"
#include "engine/assets/LoadContext.h"

void FootCollider::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    ctx.BindObject(data, "followTarget", followTarget);
    offset = eng::jsonread::Vec3(data, "offset", offset);
}

void FootCollider::FixedUpdate() {
    if (!followTarget || !body) return;
    eng::Vector3 p = followTarget->transform().position();
    const eng::Transform* parent = transform().parent();
    p.y = parent ? parent->position().y : 0;
    body->Teleport(p + offset);
}
