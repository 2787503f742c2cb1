/*
 * Replaces the touching body's velocity with the one ObstacleRules::Bounce derives from it, then
 * plays the rebound animation.
 */
#include "play/Spring.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "play/ObstacleRules.h"

void Spring::Start() { animator = gameObject().GetComponentInChildren<eng::Animator>(); }

void Spring::OnTriggerEnter(eng::Collider& other) {
    eng::Rigidbody* body = ObstacleRules::TaggedBody(other, "Player", "CokeCan");
    if (!body) return;
    body->set_velocity(ObstacleRules::Bounce(body->velocity()));
    // Without an animator the launch still happens.
    if (animator) animator->Play("Rebound", 0);
}
