/*
 * Applies the slowdown through ObstacleRules, which picks out the can's body and works out the
 * reduced velocity; when it finds no body, nothing changes.
 */
#include "play/GrassGroup.h"

#include "engine/assets/JsonRead.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "play/ObstacleRules.h"

void GrassGroup::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    // Without this key in the data, velocitySlow keeps its current value, 0.5 by default.
    velocitySlow = eng::jsonread::Float(data, "velocitySlow", velocitySlow);
}

void GrassGroup::OnTriggerEnter(eng::Collider& other) {
    if (eng::Rigidbody* body = ObstacleRules::TaggedBody(other, "CokeCan"))
        body->set_velocity(ObstacleRules::SlowHorizontal(body->velocity(), velocitySlow));
}
