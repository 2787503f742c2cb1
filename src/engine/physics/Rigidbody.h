#pragma once
// A body moved by the physics: mass, drag, gravity, constraints, velocity and
// forces; or, when kinematic, moved only by MovePosition / MoveRotation and by
// its transform. The body's origin is its object's origin; the colliders on the
// object and below it (up to the next body) make up its shape.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/Unshared.h"

namespace eng {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic };

// Bit values as authored: 2 + 16 + 32 + 64 freezes X and every rotation.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

class Rigidbody : public Component {
public:
    float mass() const { return mass_; }
    void set_mass(float m);
    float drag() const { return drag_; }
    void set_drag(float d) { drag_ = d > 0 ? d : 0; }
    float angularDrag() const { return angularDrag_; }
    void set_angularDrag(float d) { angularDrag_ = d > 0 ? d : 0; }
    bool useGravity() const { return useGravity_; }
    void set_useGravity(bool on);
    bool isKinematic() const { return isKinematic_; }
    void set_isKinematic(bool on);
    RigidbodyConstraints constraints() const { return constraints_; }
    void set_constraints(RigidbodyConstraints c);
    CollisionDetectionMode collisionDetectionMode() const { return ccd_; }
    void set_collisionDetectionMode(CollisionDetectionMode m);

    // World velocity (units per second) and angular velocity (radians per second).
    // Frozen axes read and stay zero.
    Vector3 velocity() const;
    void set_velocity(Vector3 v);
    Vector3 angularVelocity() const;
    void set_angularVelocity(Vector3 w);
    // Force and Acceleration act over the next step; Impulse and VelocityChange
    // change the velocity at once. A kinematic body ignores them.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

    // The body's pose as the physics has it.
    Vector3 position() const;
    Quaternion rotation() const;
    // Kinematic bodies travel there during the next step, pushing what they meet
    // and carrying characters that stand on them. Others jump there.
    void MovePosition(Vector3 p);
    void MoveRotation(Quaternion q);
    // Puts the body there at once, keeping its velocity.
    void Teleport(Vector3 p);
    void Teleport(Vector3 p, Quaternion q);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void Load(const nlohmann::json& data, LoadContext& ctx) override;
    void OnEnable() override;
    void OnDisable() override;

    BodyState& state() { return *state_; }
    const BodyState& state() const { return *state_; }
    // Kinematic for Bullet: by choice or because a character moves it.
    bool movedByCode() const { return isKinematic_ || state_->driver != nullptr; }

private:
    void Changed();  // flags that need the body re-added
    void SetTarget(const btTransform& t);
    Vector3 Masked(Vector3 v, bool rotation) const;

    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    CollisionDetectionMode ccd_ = CollisionDetectionMode::Discrete;
    Unshared<BodyState> state_;
};

// Parses "FreezePositionX" and the other constraint names; None when unknown.
RigidbodyConstraints ConstraintFromName(std::string_view name);

}  // namespace eng
