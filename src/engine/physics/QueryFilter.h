#pragma once
// Which colliders a query or a character sweep may see, and the Bullet result
// callbacks that apply it. Shared by Physics and the character motor.
#include <cstdint>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/math/Vector.h"

namespace eng {

class Collider;
class PhysicsWorld;
class Rigidbody;

struct QueryFilter {
    const PhysicsWorld& world;
    uint32_t layerMask = ~0u;
    bool triggers = true;
    const Rigidbody* ignoreBody = nullptr;    // e.g. the sweeping character's own body
    const Rigidbody* ignoreBody2 = nullptr;   // e.g. the platform a character rides
    bool onlyStaticOrKinematic = false;       // characters push dynamic bodies aside

    // The collider behind a Bullet object and child index, if it passes; else nullptr.
    Collider* Accept(const btCollisionObject* obj, int child) const;
};

struct QueryHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float fraction = 1;
};

// Closest ray hit that passes the filter.
class RayQuery : public btCollisionWorld::RayResultCallback {
public:
    explicit RayQuery(const QueryFilter& f) : filter_(f) {}
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override;
    QueryHit hit;

private:
    const QueryFilter& filter_;
};

// Every collider overlapping a shape that passes the filter, each once.
class OverlapQuery : public btCollisionWorld::ContactResultCallback {
public:
    OverlapQuery(const QueryFilter& f, const btCollisionObject& probe) : filter_(f), probe_(probe) {}
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int part0, int index0,
                             const btCollisionObjectWrapper* w1, int part1, int index1) override;
    std::vector<Collider*> found;
    // Deepest push out of everything found (used by characters to leave overlaps).
    Vector3 push;

private:
    const QueryFilter& filter_;
    const btCollisionObject& probe_;
};

// First blocking hit of a shape swept along a motion; hits it is already
// leaving (normal along the motion) do not block.
class SweepQuery : public btCollisionWorld::ConvexResultCallback {
public:
    SweepQuery(const QueryFilter& f, const btVector3& motion) : filter_(f), motion_(motion) {}
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override;
    QueryHit hit;

private:
    const QueryFilter& filter_;
    btVector3 motion_;
};

}  // namespace eng
