/*
 * Handles the two visitors by different callbacks: the player arrives as a collision and only
 * starts the wobble, while the can arrives as a trigger and is bounced first.
 */
#include "play/JellyFish.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "play/ObstacleRules.h"

void JellyFish::Wobble() {
    if (isBusy || transform().childCount() == 0) return;
    // The first child wobbles, not this object, whose own transform stays put.
    ObstacleRules::Wobble(*this, *transform().GetChild(0), eng::Vector3::Down() * 0.1f, 0.4f, 10, &JellyFish::isBusy);
}

void JellyFish::OnCollisionEnter(const eng::Collision& collision) {
    if (collision.gameObject && collision.gameObject->CompareTag("Player")) Wobble();
}

void JellyFish::OnTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().CompareTag("CokeCan")) return;
    // The bounce does not depend on isBusy, so a can landing during a wobble is still sent up.
    if (eng::Rigidbody* body = other.attachedRigidbody()) body->set_velocity(ObstacleRules::Bounce(body->velocity()));
    Wobble();
}
