#pragma once
// Base of the shapes that take part in physics. A collider with no Rigidbody on
// its object or above it is static; with one, it moves with the nearest such
// body. A trigger reports overlaps and pushes nothing. The collider's layer and
// tag are those of its object; disabling it takes it out of the simulation.
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/Unshared.h"

namespace eng {

class Rigidbody;

class Collider : public Component {
public:
    Vector3 center() const { return center_; }
    void set_center(Vector3 c);
    bool isTrigger() const { return isTrigger_; }
    void set_isTrigger(bool trigger);
    int layer() const;
    // The body this collider moves with; nullptr when it is static.
    Rigidbody* attachedRigidbody() const;

    void Load(const nlohmann::json& data, LoadContext& ctx) override;
    void OnEnable() override;
    void OnDisable() override;

    // The Bullet shape at this world scale, around the collider's centre.
    virtual std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const = 0;
    // Smallest half extent at this scale (the swept sphere of continuous collision).
    virtual float MinExtent(Vector3 scale) const = 0;
    // Concave shapes never join a body's compound; they keep their own object.
    virtual bool isConvex() const { return true; }

    ColliderState& state() { return *state_; }
    const ColliderState& state() const { return *state_; }

protected:
    // Size or radius changed: the shape is rebuilt at the next sync.
    void ShapeChanged();

private:
    Vector3 center_;
    bool isTrigger_ = false;
    Unshared<ColliderState> state_;
};

}  // namespace eng
