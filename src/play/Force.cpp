/*
 * Pushes by acceleration, so mass does not matter: at force 10 a body gains 10 units of speed per
 * second, be it can or player.
 */
#include "play/Force.h"

#include "engine/assets/JsonRead.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "play/ObstacleRules.h"

void Force::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    force = eng::jsonread::Float(data, "force", force);
}

void Force::OnTriggerStay(eng::Collider& other) {
    if (eng::Rigidbody* body = ObstacleRules::TaggedBody(other, "CokeCan", "Player"))
        body->AddForce(transform().forward() * force, eng::ForceMode::Acceleration);
}
