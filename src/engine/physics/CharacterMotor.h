#pragma once
// Moves a character's capsule through the world by sweeps: slides along what it
// hits, finds the ground below and steps out of overlaps. Static and kinematic
// colliders block it; dynamic bodies do not (the character's kinematic body
// pushes them aside in the solver step), nor do triggers.
#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/QueryFilter.h"

class btConvexShape;

namespace eng {

class CapsuleCollider;
class PhysicsWorld;
class Rigidbody;

class CharacterMotor {
public:
    // Gap kept between the capsule and what it rests on or slides along.
    static constexpr float kSkin = 0.01f;

    struct Hit {
        Collider* collider = nullptr;
        Vector3 point, normal;
        float distance = 0;
    };

    // The capsule must be one of the body's solid colliders.
    CharacterMotor(PhysicsWorld& world, const Rigidbody& self, const CapsuleCollider& capsule);
    bool valid() const { return shape_ != nullptr; }

    // First blocking hit of the capsule moved from position (of the body) by motion.
    std::optional<Hit> Sweep(Vector3 position, Vector3 motion, const Rigidbody* ignore = nullptr) const;
    // Moves as far as it can, sliding along surfaces; velocity loses what points
    // into them. While grounded, slopes steeper than walkableY count as walls.
    Vector3 Slide(Vector3 position, Vector3 motion, Vector3* velocity, bool grounded, float walkableY,
                  const Rigidbody* ignore = nullptr) const;
    // Pushes the capsule out of whatever it overlaps.
    Vector3 Depenetrate(Vector3 position) const;

private:
    btTransform ShapePose(Vector3 position) const;
    QueryFilter Filter(const Rigidbody* ignore) const;

    PhysicsWorld& world_;
    const Rigidbody& self_;
    const btConvexShape* shape_ = nullptr;
    btTransform local_;  // capsule pose in the body
    btQuaternion rotation_;
    uint32_t mask_ = ~0u;
};

}  // namespace eng
