/*
 * Sets a body's motion and contact mode for its carrier; Hold makes it kinematic and nothing here
 * undoes that, so releasing it is the caller's part.
 */
#include "play/CarriedBody.h"

#include "engine/physics/Rigidbody.h"

void CarriedBody::Still(eng::Rigidbody& body) {
    body.set_velocity({});
    body.set_angularVelocity({});
}

void CarriedBody::Hold(eng::Rigidbody& body) {
    Still(body);
    body.set_isKinematic(true);
}

void CarriedBody::Discrete(eng::Rigidbody& body) {
    body.set_collisionDetectionMode(eng::CollisionDetectionMode::Discrete);
}

void CarriedBody::Continuous(eng::Rigidbody& body) {
    body.set_collisionDetectionMode(eng::CollisionDetectionMode::ContinuousDynamic);
}
