/*
 * Holds the settings shared by collider shapes and ties them to the physics world. Changes mark
 * the shape as dirty instead of rebuilding it, so several edits can share one rebuild.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

void Collider::set_center(Vector3 c) {
    if (c == center_) return;
    center_ = c;
    ShapeChanged();
}

void Collider::set_isTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

int Collider::layer() const { return gameObject().layer(); }

Rigidbody* Collider::attachedRigidbody() const {
    // A registered collider asks its world for the body. Before that, the search climbs from its
    // own object through the parents and takes the first enabled body, skipping disabled ones.
    if (state_->world) return state_->world->FindBody(gameObject());
    for (const Transform* t = &transform(); t; t = t->parent())
        for (Rigidbody* b : t->gameObject().GetComponents<Rigidbody>())
            if (b->enabled()) return b;
    return nullptr;
}

void Collider::Load(const nlohmann::json& data, LoadContext& ctx) {
    Component::Load(data, ctx);
    center_ = jsonread::Vec3(data, "center", center_);
    isTrigger_ = jsonread::Bool(data, "isTrigger", isTrigger_);
    ShapeChanged();
}

void Collider::OnEnable() {
    if (auto* w = PhysicsWorld::Current()) w->Register(*this);
}

void Collider::OnDisable() {
    // Leaves the world it was registered with, which state_ remembers, rather than asking for the
    // current one.
    if (state_->world) state_->world->Unregister(*this);
}

void Collider::ShapeChanged() { state_->shapeDirty = true; }

}  // namespace eng
