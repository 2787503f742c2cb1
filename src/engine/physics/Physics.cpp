/*
 * Answers ray and overlap queries against the current PhysicsWorld and passes global settings on
 * to it. Queries go through Synced first, so a transform moved just before the call is already
 * seen. Both overlap queries build a temporary Bullet shape and share Overlap. Without a current
 * world, queries find nothing and setters do nothing.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/Rigidbody.h"

namespace eng {
namespace {
// Returns null when there is no current world, so callers must test the result.
PhysicsWorld* Synced() {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (w) w->SyncTransforms();
    return w;
}

// The probe is never added to the world; it lives only for this call. Results are sorted by
// registration serial, since the order in which Bullet reports contacts is not one to rely on.
std::vector<Collider*> Overlap(const btCollisionShape& shape, const btTransform& pose, int mask,
                               QueryTriggers triggers) {
    PhysicsWorld* w = Synced();
    if (!w) return {};
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    probe.setWorldTransform(pose);
    QueryFilter filter{*w, static_cast<uint32_t>(mask), triggers == QueryTriggers::Collide};
    OverlapQuery q(filter, probe);
    w->bullet().contactTest(&probe, q);
    std::sort(q.found.begin(), q.found.end(),
              [](const Collider* a, const Collider* b) { return a->state().serial < b->state().serial; });
    return q.found;
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                           QueryTriggers triggers) {
    Vector3 dir = direction.Normalized();
    // Written as !(maxDistance > 0) so that NaN is refused along with zero and negative lengths.
    if (!(maxDistance > 0) || dir.SqrMagnitude() == 0 || !Finite(origin)) return std::nullopt;
    PhysicsWorld* w = Synced();
    if (!w) return std::nullopt;
    // An endless ray ends just past everything there is, which keeps the hit distance precise.
    btVector3 lo, hi;
    w->bullet().getBroadphase()->getBroadphaseAabb(lo, hi);
    // The distance to one corner of the world's bounds plus their diagonal reaches any point
    // inside them. With bounds from (0,0,0) to (3,4,0) and an origin at (0,0,-10), that is 10 + 5
    // + 1 = 16.
    float reach = Vector3::Distance(origin, bt::FromBt(lo)) + bt::FromBt(hi - lo).Magnitude() + 1;
    float length = std::min(maxDistance, reach);
    QueryFilter filter{*w, static_cast<uint32_t>(layerMask), triggers == QueryTriggers::Collide};
    RayQuery q(filter);
    w->bullet().rayTest(bt::ToBt(origin), bt::ToBt(origin + dir * length), q);
    if (!q.hit.collider) return std::nullopt;
    // Bullet reports the hit as a fraction of the shortened ray, so it is scaled by length, not by
    // maxDistance: 0.25 of 16 is 4.
    float distance = q.hit.fraction * length;
    return RaycastHit{q.hit.collider, origin + dir * distance, q.hit.normal, distance};
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                           int layerMask, QueryTriggers triggers) {
    // Negative half extents count by their size, so a mirrored box still works.
    btVector3 h(std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z));
    btBoxShape box(h);
    return Overlap(box, bt::Pose(center, orientation), layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask,
                                              QueryTriggers triggers) {
    // A zero radius becomes a tiny sphere, so the query still acts as a point test.
    btSphereShape sphere(std::max(std::fabs(radius), 1e-4f));
    return Overlap(sphere, bt::Pose(center, Quaternion::Identity()), layerMask, triggers);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (auto* w = PhysicsWorld::Current()) w->IgnoreLayerCollision(a, b, ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    auto* w = PhysicsWorld::Current();
    // Without a world no pair of layers counts as ignored.
    return w && !w->layerMatrix().Collides(a, b);
}

Vector3 Physics::gravity() {
    auto* w = PhysicsWorld::Current();
    // With no world to ask, callers still get ordinary downward gravity.
    return w ? w->gravity() : Vector3{0, -9.81f, 0};
}

void Physics::set_gravity(Vector3 g) {
    if (auto* w = PhysicsWorld::Current()) w->set_gravity(g);
}

void Physics::SyncTransforms() { Synced(); }

}  // namespace eng
