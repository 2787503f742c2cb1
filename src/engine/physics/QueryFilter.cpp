/*
 * Decides which colliders a ray, overlap or sweep may see and gathers the hits that pass. Bullet
 * hands its candidates to the addSingleResult methods, and each one asks Accept for the collider
 * and drops the candidate on null. Ray and sweep keep the nearest hit by lowering
 * m_closestHitFraction, while the overlap query collects every collider and remembers the longest
 * push.
 */
#include "engine/physics/QueryFilter.h"

#include <algorithm>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

Collider* QueryFilter::Accept(const btCollisionObject* obj, int child) const {
    Collider* c = world.ColliderOf(obj, child);
    if (!c) return nullptr;
    const ColliderState& s = c->state();
    if (!triggers && s.trigger) return nullptr;
    int layer = c->layer();
    // The range test comes first because shifting a 32-bit mask by a negative count or by 32 and
    // more is undefined. Mask 8 admits only layer 3: 8 >> 3 & 1 is 1.
    if (layer < 0 || layer > 31 || !(layerMask >> layer & 1u)) return nullptr;
    if (s.body && (s.body == ignoreBody || s.body == ignoreBody2)) return nullptr;
    // A collider with no body counts as static, so it passes both body tests.
    if (onlyStaticOrKinematic && s.body && !s.body->movedByCode()) return nullptr;
    return c;
}

btScalar RayQuery::addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) {
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = filter_.Accept(r.m_collisionObject, child);
    // Returning the unchanged fraction leaves the ray as long as it was, so a rejected collider
    // does not hide one behind it.
    if (!c || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    hit.collider = c;
    hit.normal = bt::FromBt(n.normalized());
    hit.fraction = r.m_hitFraction;
    return r.m_hitFraction;
}

btScalar OverlapQuery::addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                                       const btCollisionObjectWrapper* w1, int, int index1) {
    // A positive distance is a gap, not an overlap.
    if (cp.getDistance() > 0) return 0;
    const bool probeFirst = w0->getCollisionObject() == &probe_;
    const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
    Collider* c = filter_.Accept(other, probeFirst ? index1 : index0);
    if (!c) return 0;
    // One collider can report several contact points, hence the search before adding.
    if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    // The normal points from the second object toward the first.
    Vector3 out = bt::FromBt(cp.m_normalWorldOnB) * (-cp.getDistance());
    // The push has to move the probe: distance -0.2 with normal (0, 1, 0) gives (0, 0.2, 0) if the
    // probe is first, and (0, -0.2, 0) if it is second.
    if (!probeFirst) out = -out;
    if (out.SqrMagnitude() > push.SqrMagnitude()) push = out;
    return 0;
}

btScalar SweepQuery::addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) {
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = filter_.Accept(r.m_hitCollisionObject, child);
    if (!c || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // A normal this short has no usable direction, and normalizing it could divide by zero.
    if (n.length2() < 1e-12f) return m_closestHitFraction;
    n.normalize();
    // A surface the shape grazes or leaves does not block it.
    if (n.dot(motion_) >= -1e-6f * motion_.length()) {
        if (c->isConvex()) return m_closestHitFraction;  // already moving away from it
        // Moving along (0, -1, 0) into a face with normal (0, -1, 0) reports (0, 1, 0), so the
        // stored normal opposes the motion.
        n = -n;  // triangles have two faces
    }
    m_closestHitFraction = r.m_hitFraction;
    hit.collider = c;
    hit.normal = bt::FromBt(n);
    hit.point = bt::FromBt(r.m_hitPointLocal);
    hit.fraction = r.m_hitFraction;
    return r.m_hitFraction;
}

}  // namespace eng
