/*
 * Pushes its own rigidbody away from the point where an object tagged Player touches it.
 */
#include "play/Repulsion.h"

#include "engine/assets/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

void Repulsion::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    force = eng::jsonread::Float(data, "force", force);
}

void Repulsion::OnCollisionEnter(const eng::Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("Player") || collision.contacts.empty()) return;
    eng::Rigidbody* body = GetComponent<eng::Rigidbody>();
    if (!body) return;
    // Points from this object's position to the first contact, so the negated direction pushes
    // away from the touch. Normalizing drops the distance, leaving force alone to set the
    // strength.
    const eng::Vector3 toward = collision.contacts.front().point - transform().position();
    body->AddForce(-toward.Normalized() * force);
}
