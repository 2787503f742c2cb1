/*
 * Moves a capsule by convex sweeps against the Bullet world without moving any body: a position
 * goes in, a corrected one comes out, and the caller applies it. Slide repeats Sweep, spending the
 * motion piece by piece and turning what is left along each surface hit, while Depenetrate uses
 * contact tests to leave overlaps. Shape, rotation and layer mask are read once at construction,
 * so a motor describes the body as it stood then.
 */
#include "engine/physics/CharacterMotor.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {
namespace {
constexpr int kSlideIterations = 4;
}

CharacterMotor::CharacterMotor(PhysicsWorld& world, const Rigidbody& self, const CapsuleCollider& capsule)
    : world_(world), self_(self), local_(capsule.state().pose) {
    const ColliderState& s = capsule.state();
    // A capsule without a shape, without a child slot or attached to another body leaves shape_
    // null. Sweep then hits nothing, and Slide would move the full distance unchecked, so callers
    // test valid() first.
    if (s.shape && s.child >= 0 && s.body == &self) shape_ = static_cast<const btConvexShape*>(s.shape.get());
    rotation_ = self.state().body ? self.state().body->getWorldTransform().getRotation() : btQuaternion::getIdentity();
    mask_ = world.layerMatrix().Row(self.gameObject().layer());
}

btTransform CharacterMotor::ShapePose(Vector3 position) const {
    return btTransform(rotation_, bt::ToBt(position)) * local_;
}

QueryFilter CharacterMotor::Filter(const Rigidbody* ignore) const {
    return QueryFilter{world_, mask_, false, &self_, ignore, true};
}

std::optional<CharacterMotor::Hit> CharacterMotor::Sweep(Vector3 position, Vector3 motion,
                                                         const Rigidbody* ignore) const {
    float length = motion.Magnitude();
    if (!shape_ || length < 1e-7f) return std::nullopt;
    QueryFilter filter = Filter(ignore);
    SweepQuery q(filter, bt::ToBt(motion));
    world_.bullet().convexSweepTest(shape_, ShapePose(position), ShapePose(position + motion), q);
    if (!q.hit.collider) return std::nullopt;
    return Hit{q.hit.collider, q.hit.point, q.hit.normal, q.hit.fraction * length};
}

Vector3 CharacterMotor::Slide(Vector3 position, Vector3 motion, Vector3* velocity, bool grounded, float walkableY,
                              const Rigidbody* ignore) const {
    Vector3 remaining = motion;
    Vector3 lastNormal;
    for (int i = 0; i < kSlideIterations; ++i) {
        float length = remaining.Magnitude();
        if (length < 1e-6f) break;
        auto hit = Sweep(position, remaining, ignore);
        if (!hit) {
            position += remaining;
            break;
        }
        Vector3 dir = remaining / length;
        // Stops one skin short of the surface: a hit at 0.25 allows 0.24 of travel. A hit at 0.004
        // allows none, rather than a step backwards.
        float travel = std::max(0.0f, hit->distance - kSkin);
        position += dir * travel;
        Vector3 n = hit->normal;
        if (grounded && n.y < walkableY) {
            // A steep face is a wall: it does not lift a walking character.
            Vector3 flat{n.x, 0, n.z};
            // A ceiling facing straight down has no horizontal part to normalize, so it keeps its
            // own normal.
            if (flat.SqrMagnitude() > 1e-8f) n = flat.Normalized();
        }
        Vector3 left = remaining - dir * travel;
        // Removes just the part pointing into the surface: (1, -1, 0) on a floor with normal (0,
        // 1, 0) becomes (1, 0, 0). Motion already leaving the surface stays whole.
        if (Vector3::Dot(left, n) < 0) left -= n * Vector3::Dot(left, n);
        if (velocity && Vector3::Dot(*velocity, n) < 0) *velocity -= n * Vector3::Dot(*velocity, n);
        if (i > 0 && Vector3::Dot(left, lastNormal) < 0) {
            // In a crease: follow the line where both surfaces meet.
            Vector3 crease = Vector3::Cross(lastNormal, n).Normalized();
            left = crease * Vector3::Dot(left, crease);
            if (velocity) *velocity = crease * Vector3::Dot(*velocity, crease);
        }
        lastNormal = n;
        remaining = left;
    }
    return position;
}

Vector3 CharacterMotor::Depenetrate(Vector3 position) const {
    if (!shape_) return position;
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btConvexShape*>(shape_));
    for (int i = 0; i < kSlideIterations; ++i) {
        probe.setWorldTransform(ShapePose(position));
        QueryFilter filter = Filter(nullptr);
        OverlapQuery q(filter, probe);
        world_.bullet().contactTest(&probe, q);
        if (q.push.SqrMagnitude() < 1e-10f) break;
        // The extra half skin, 0.005, leaves a small gap instead of exact contact. Each pass tests
        // again because leaving one collider can push into another; after the last pass some
        // overlap may remain.
        position += q.push + q.push.Normalized() * (kSkin * 0.5f);
    }
    return position;
}

}  // namespace eng
