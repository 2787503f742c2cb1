/*
 * Runs the simulation on a Bullet world and keeps it in agreement with the transforms in both
 * directions. Solid convex colliders under a body become children of its compound; other colliders
 * with a shape get a collision object of their own. Many changes only set a flag (shapeDirty,
 * massDirty, readd, refilter_), which SyncTransforms settles later. FixedStep syncs, applies
 * inputs, moves characters, runs the solver, writes poses back and then reports contacts. Bullet
 * objects hold raw pointers to their components, so a component must be unregistered before it is
 * destroyed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/World.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CharacterMovement.h"
#include "engine/physics/Collider.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/Rigidbody.h"

namespace eng {
namespace {
// Solid colliders closer than this touch; triggers must overlap.
constexpr float kTouchDistance = 0.02f;

btTransform PoseOf(const Transform& t) { return bt::Pose(t.position(), t.rotation()); }

// The centre goes through the full transform, scale included, but the pose itself carries only
// position and rotation. Scale reaches the shape through BuildShape.
btTransform ColliderPose(const Collider& c) {
    const Transform& t = c.transform();
    return bt::Pose(t.TransformPoint(c.center()), t.rotation());
}

// Removes the first match and keeps the order of the rest; a value that is not there is ignored.
template <class T>
void EraseValue(std::vector<T*>& v, const T* x) {
    auto it = std::find(v.begin(), v.end(), x);
    if (it != v.end()) v.erase(it);
}

// Bullet's damping is a fraction lost per second; drag is lost per step, times dt.
float DampingFor(float drag, float dt) {
    // With drag 1 and dt 0.02, keep is 0.98 and the result is 1 - 0.98^50, about 0.64. Bullet
    // raises the remaining 0.36 to the power dt, which gives 0.98 per step again. Drag of 1/dt or
    // more stops the body within one step.
    float keep = std::clamp(1.0f - drag * dt, 0.0f, 1.0f);
    return 1.0f - std::pow(keep, 1.0f / dt);
}
}  // namespace

// Bullet asks this when two bounding boxes begin to overlap, not on each step. A change in the
// answer therefore needs the objects re-added, which is what readd and RefilterAll are for.
class PhysicsWorld::PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsWorld& w) : w_(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        return w_.ShouldPair(*static_cast<const btCollisionObject*>(p0->m_clientObject),
                             *static_cast<const btCollisionObject*>(p1->m_clientObject));
    }

private:
    const PhysicsWorld& w_;
};

PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get())),
      filter_(std::make_unique<PairFilter>(*this)) {
    world_->setGravity(bt::ToBt(gravity_));
    // Static objects only move when we move them, and then we update them ourselves.
    world_->setForceUpdateAllAabbs(false);
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
}

PhysicsWorld::~PhysicsWorld() {
    // Each loop runs over a copy because Unregister erases from the real list. Characters go
    // first, while their bodies are still registered; colliders go last, because unregistering a
    // body attaches its colliders again.
    for (CharacterMovement* m : std::vector<CharacterMovement*>(characters_)) Unregister(*m);
    for (Rigidbody* r : std::vector<Rigidbody*>(bodies_)) Unregister(*r);
    for (Collider* c : std::vector<Collider*>(colliders_)) Unregister(*c);
}

// Null when there is no current world, or when that world has no physics system.
PhysicsWorld* PhysicsWorld::Current() {
    return World::HasCurrent() ? World::Current().GetSystem<PhysicsWorld>() : nullptr;
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::Register(Collider& c) {
    ColliderState& s = c.state();
    // A collider that already belongs to a world is left there, so registering twice is harmless.
    if (s.world) return;
    s.world = this;
    s.serial = ++nextSerial_;
    ++s.generation;
    colliders_.push_back(&c);
    Attach(c);
}

void PhysicsWorld::Unregister(Collider& c) {
    ColliderState& s = c.state();
    if (s.world != this) return;
    // Detach needs the state's body and child index, so it runs before the collider is forgotten.
    Detach(c);
    EraseValue(colliders_, &c);
    // Leaving the simulation is not leaving a zone: neither side hears of it.
    contacts_.Forget(s.serial);
    s.world = nullptr;
}

void PhysicsWorld::Register(Rigidbody& r) {
    BodyState& s = r.state();
    if (s.world) return;
    s.world = this;
    bodies_.push_back(&r);
    // Only the first body registered on an object is entered here. A second one stays in bodies_
    // and takes over when the first leaves.
    bodyOf_.try_emplace(&r.gameObject(), &r);
    s.compound = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, s.compound.get());
    s.body = std::make_unique<btRigidBody>(info);
    s.body->setUserIndex(static_cast<int>(BulletOwner::Body));
    s.body->setUserPointer(&r);
    s.readd = true;
    s.massDirty = true;
    PutBodyInBullet(r);
    // Colliders below it now move with it.
    std::vector<Collider*> moving;
    // Picks the colliders whose nearest body is now this one. Those under a body further down the
    // hierarchy keep that body.
    for (Collider* c : colliders_)
        if (c->state().body != &r && FindBody(c->gameObject()) == &r) moving.push_back(c);
    Reattach(std::move(moving));
}

void PhysicsWorld::Unregister(Rigidbody& r) {
    BodyState& s = r.state();
    if (s.world != this) return;
    // The solver's velocities are saved before the Bullet body is destroyed, so that registering
    // again can restore them. A body moved by code keeps the values already in its state.
    if (s.inBullet && !r.movedByCode()) {
        s.velocity = bt::FromBt(s.body->getLinearVelocity());
        s.angularVelocity = bt::FromBt(s.body->getAngularVelocity());
    }
    if (s.inBullet) world_->removeRigidBody(s.body.get());
    s.inBullet = false;
    EraseValue(bodies_, &r);
    auto it = bodyOf_.find(&r.gameObject());
    if (it != bodyOf_.end() && it->second == &r) {
        bodyOf_.erase(it);
        // The entry passes to another body on the same object, if there is one; emplace keeps the
        // first it finds.
        for (Rigidbody* other : bodies_)
            if (&other->gameObject() == &r.gameObject()) bodyOf_.emplace(&r.gameObject(), other);
    }
    // Copied because Detach edits both lists. The detaching must also happen while the compound
    // still exists, since the children are removed from it.
    std::vector<Collider*> left = s.solids;
    left.insert(left.end(), s.followers.begin(), s.followers.end());
    for (Collider* c : left) Detach(*c);
    s.world = nullptr;
    s.body.reset();
    s.compound.reset();
    s.hasTarget = false;
    // Its colliders stay: static now, or parts of a body further up.
    Reattach(std::move(left));
}

void PhysicsWorld::Register(CharacterMovement& m, Rigidbody& body) {
    if (std::find(characters_.begin(), characters_.end(), &m) != characters_.end()) return;
    BodyState& s = body.state();
    // The velocity is read before the driver is set and kept in the state, because from then on
    // the character moves the body and not the solver.
    s.velocity = body.velocity();
    s.angularVelocity = Vector3{};
    s.driver = &m;
    s.readd = true;
    characters_.push_back(&m);
}

void PhysicsWorld::Unregister(CharacterMovement& m) {
    auto it = std::find(characters_.begin(), characters_.end(), &m);
    if (it == characters_.end()) return;
    characters_.erase(it);
    if (Rigidbody* body = m.body()) {
        // Without its driver the body may belong to the solver again; readd makes the next sync
        // set its flags and mass to match.
        body->state().driver = nullptr;
        body->state().readd = true;
    }
}

// Takes the list by value, so a caller can pass colliders_ itself. Colliders that are no longer in
// this world are skipped.
void PhysicsWorld::Reattach(std::vector<Collider*> list) {
    for (Collider* c : list) {
        if (c->state().world != this) continue;
        Detach(*c);
        Attach(*c);
    }
}

Rigidbody* PhysicsWorld::FindBody(const GameObject& go) const {
    // The search starts at the object itself, so a body on the same object wins over one on a
    // parent.
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
        auto it = bodyOf_.find(&t->gameObject());
        if (it != bodyOf_.end()) return it->second;
    }
    return nullptr;
}

// ---------------------------------------------------------------- attaching colliders

void PhysicsWorld::Attach(Collider& c) {
    ColliderState& s = c.state();
    Vector3 scale = c.transform().lossyScale();
    // Building a shape can be costly, so the old one is kept unless it was marked dirty or the
    // world scale changed.
    if (s.shapeDirty || !s.shape || !(scale == s.scale)) {
        s.shape = c.BuildShape(scale);
        s.scale = scale;
        s.shapeDirty = false;
    }
    s.layer = c.layer();
    s.trigger = c.isTrigger();
    s.body = FindBody(c.gameObject());
    // Set even when there is no shape. Otherwise SyncCollider would take an empty mesh for
    // unattached and attach it again at every sync.
    s.attached = true;
    if (!s.shape) return;  // nothing to touch, as an empty mesh

    const btTransform world = ColliderPose(c);
    // Only solid convex shapes join the compound that the solver moves. Triggers and meshes under
    // a body become followers with their own object.
    if (s.body && !s.trigger && c.isConvex()) {
        BodyState& b = s.body->state();
        s.pose = PoseOf(s.body->transform()).inverse() * world;
        // Taken before the child is added, so it is the index the child is about to get. The same
        // index must hold in solids, because ColliderOf turns Bullet's child index back into a
        // collider through that list.
        s.child = b.compound->getNumChildShapes();
        // A body without solids was kept out of every pair; its pairs form anew.
        if (b.solids.empty()) b.readd = true;
        b.compound->addChildShape(s.pose, s.shape.get());
        b.solids.push_back(&c);
        b.massDirty = true;
        if (b.inBullet) world_->updateSingleAabb(b.body.get());
        return;
    }
    s.object = std::make_unique<btCollisionObject>();
    s.object->setCollisionShape(s.shape.get());
    s.object->setUserIndex(static_cast<int>(BulletOwner::Collider));
    s.object->setUserPointer(&c);
    // An object that follows a body is kinematic, as it moves without being pushed; one without a
    // body is static.
    int flags = s.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (s.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    s.object->setCollisionFlags(flags);
    if (s.body) {
        // A kinematic object must not fall asleep, or its moves would stop affecting what it
        // touches.
        s.object->setActivationState(DISABLE_DEACTIVATION);
        s.body->state().followers.push_back(&c);
        s.pose = PoseOf(s.body->transform()).inverse() * world;
        // Placed from the body's pose in Bullet, which can differ from its transform, for instance
        // while a driven move is waiting for ReadBack.
        if (s.body->state().inBullet) s.object->setWorldTransform(s.body->state().body->getWorldTransform() * s.pose);
        else s.object->setWorldTransform(world);
    } else {
        s.pose = world;
        s.object->setWorldTransform(world);
    }
    // Pair filtering reads the user index, the pointer and the state's body and layer, so all of
    // them must be set before the object is added.
    world_->addCollisionObject(s.object.get());
}

void PhysicsWorld::Detach(Collider& c) {
    ColliderState& s = c.state();
    if (!s.attached) return;
    if (s.child >= 0 && s.body) {
        BodyState& b = s.body->state();
        const int i = s.child;
        // Bullet moves the last child into the freed slot; mirror it.
        b.compound->removeChildShapeByIndex(i);
        // With solids A, B, C and A removed, C moves to slot 0 and gets child 0, leaving C, B.
        // When the last one is removed it is written over itself, and its index is cleared below.
        b.solids[static_cast<size_t>(i)] = b.solids.back();
        b.solids[static_cast<size_t>(i)]->state().child = i;
        b.solids.pop_back();
        b.massDirty = true;
        // A body without solids must form no pairs, so it is re-added to drop the ones it has.
        if (b.solids.empty()) b.readd = true;
        if (b.inBullet) world_->updateSingleAabb(b.body.get());
    } else if (s.object) {
        // The object leaves the world before it is destroyed, since Bullet holds only a pointer to
        // it.
        world_->removeCollisionObject(s.object.get());
        s.object.reset();
        if (s.body) EraseValue(s.body->state().followers, &c);
    }
    s.child = -1;
    s.body = nullptr;
    s.attached = false;
}

// ---------------------------------------------------------------- bodies in Bullet

void PhysicsWorld::PutBodyInBullet(Rigidbody& r) {
    BodyState& s = r.state();
    btRigidBody& b = *s.body;
    // Removing the body also drops its pairs, so adding it again filters them with the current
    // layer and solids.
    if (s.inBullet) world_->removeRigidBody(&b);
    s.inBullet = false;
    s.layer = r.gameObject().layer();
    const btTransform pose = PoseOf(r.transform());
    b.setWorldTransform(pose);
    b.setInterpolationWorldTransform(pose);
    s.syncedPosition = r.transform().position();
    s.syncedRotation = r.transform().rotation();
    s.stepFrom = s.stepTo = pose;
    s.hasTarget = false;
    if (r.movedByCode()) {
        b.setCollisionFlags(b.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        b.forceActivationState(DISABLE_DEACTIVATION);
        b.setLinearVelocity(btVector3(0, 0, 0));
        b.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        b.setCollisionFlags(b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        // Forced, because Bullet ignores an ordinary state change on a body that has deactivation
        // disabled, as one moved by code has.
        b.forceActivationState(ACTIVE_TAG);
        b.setDeactivationTime(0);
        b.setLinearVelocity(bt::ToBt(s.velocity));
        b.setAngularVelocity(bt::ToBt(s.angularVelocity));
    }
    s.massDirty = true;
    // The mass comes before addRigidBody because a zero mass marks the body as static, which
    // Bullet looks at when adding it.
    UpdateMass(r);
    world_->addRigidBody(&b);
    s.inBullet = true;
    s.readd = false;
}

void PhysicsWorld::UpdateMass(Rigidbody& r) {
    BodyState& s = r.state();
    if (!s.massDirty) return;
    s.massDirty = false;
    btRigidBody& b = *s.body;
    if (r.movedByCode()) {
        // Zero mass means infinite mass to the solver: the body pushes others and is not pushed
        // back.
        b.setMassProps(0, btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        if (s.compound->getNumChildShapes() > 0) {
            s.compound->calculateLocalInertia(r.mass(), inertia);
        } else {
            inertia.setValue(0.1f, 0.1f, 0.1f);
            inertia *= r.mass();  // a small ball, until it has a shape
        }
        b.setMassProps(r.mass(), inertia);
    }
    b.updateInertiaTensor();
    // Bullet sweeps only single convex shapes itself, so the step's sweep is ours.
    s.sweptRadius = 0;
    for (Collider* c : s.solids) {
        // The thinnest solid decides. An extent of 0.5 gives a radius of 0.4, a little inside the
        // surface, so that resting or sliding contact is less likely to count as a hit.
        float e = c->MinExtent(c->state().scale) * 0.8f;
        if (s.sweptRadius == 0 || e < s.sweptRadius) {
            s.sweptRadius = e;
            s.sweptCentre = c->state().pose.getOrigin();
        }
    }
    if (s.inBullet) world_->updateSingleAabb(&b);
}

// Handles a transform moved from outside as a jump. A pending kinematic target is dropped, a body
// run by the solver is woken, and followers are placed at once from their stored local poses.
void PhysicsWorld::SyncBodyPose(Rigidbody& r) {
    BodyState& s = r.state();
    if (!s.inBullet) return;
    const btTransform pose = PoseOf(r.transform());
    s.body->setWorldTransform(pose);
    s.body->setInterpolationWorldTransform(pose);
    s.syncedPosition = r.transform().position();
    s.syncedRotation = r.transform().rotation();
    s.hasTarget = false;
    if (!r.movedByCode()) s.body->activate();
    world_->updateSingleAabb(s.body.get());
    for (Collider* f : s.followers) {
        f->state().object->setWorldTransform(pose * f->state().pose);
        world_->updateSingleAabb(f->state().object.get());
    }
}

void PhysicsWorld::MoveDriven(Rigidbody& r, Vector3 position, Quaternion rotation) {
    BodyState& s = r.state();
    if (!s.inBullet) return;
    // The body moves in Bullet right away, so later queries and characters in the same step meet
    // it there. Its transform changes only in ReadBack, which takes the target.
    s.hasTarget = true;
    s.target = bt::Pose(position, rotation);
    s.body->setWorldTransform(s.target);
    world_->updateSingleAabb(s.body.get());
}

// ---------------------------------------------------------------- sync

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    // Returns when the pair is already in the wanted state: with ignore true, Collides must still
    // be true for there to be work.
    if (matrix_.Collides(a, b) != ignore) return;
    matrix_.Ignore(a, b, ignore);
    // Only marked here, so a run of matrix changes costs one refilter at the next sync.
    refilter_ = true;
}

void PhysicsWorld::RefilterAll() {
    refilter_ = false;
    // Pairs are filtered when they form; re-adding everything forms them again.
    for (Rigidbody* r : bodies_) r->state().readd = true;
    // The bodies marked above are re-added by SyncBody later in the same SyncTransforms call.
    Reattach(colliders_);
}

void PhysicsWorld::SyncCollider(Collider& c) {
    ColliderState& s = c.state();
    Rigidbody* body = FindBody(c.gameObject());
    const bool ownObject = s.child < 0;
    // A layer change matters only to a collider with its own object; a compound child is filtered
    // by its body's layer.
    if (!s.attached || s.shapeDirty || body != s.body || c.isTrigger() != s.trigger ||
        !(c.transform().lossyScale() == s.scale) || (ownObject && c.layer() != s.layer)) {
        Detach(c);
        Attach(c);
        return;
    }
    if (!s.shape) return;
    if (s.body) {
        if (ownObject) return;  // followers move in UpdateFollowers
        // The pose relative to the body stays the same while both move together, so only a
        // collider shifted within its body goes further.
        btTransform local = PoseOf(s.body->transform()).inverse() * ColliderPose(c);
        if (local == s.pose) return;
        s.pose = local;
        BodyState& b = s.body->state();
        b.compound->updateChildTransform(s.child, local, true);
        // Moving a solid within the body changes the inertia and perhaps the swept sphere's
        // centre, so both are worked out again.
        b.massDirty = true;
        return;
    }
    btTransform world = ColliderPose(c);
    if (world == s.pose) return;
    s.pose = world;
    s.object->setWorldTransform(world);
    world_->updateSingleAabb(s.object.get());
}

void PhysicsWorld::SyncBody(Rigidbody& r) {
    BodyState& s = r.state();
    // Re-adding also sets the pose and the mass, so nothing else is left to do.
    if (s.readd || r.gameObject().layer() != s.layer) {
        PutBodyInBullet(r);
        return;
    }
    UpdateMass(r);
    const Transform& t = r.transform();
    if (!(t.position() == s.syncedPosition) || !(t.rotation() == s.syncedRotation)) SyncBodyPose(r);
}

void PhysicsWorld::SyncTransforms() {
    if (refilter_) RefilterAll();
    // Colliders go before bodies because attaching or moving one can set readd or massDirty, which
    // SyncBody then settles in the same pass. Followers go last, once the bodies are in place.
    for (size_t i = 0; i < colliders_.size(); ++i) SyncCollider(*colliders_[i]);
    for (size_t i = 0; i < bodies_.size(); ++i) SyncBody(*bodies_[i]);
    UpdateFollowers();
}

void PhysicsWorld::UpdateFollowers() {
    for (Rigidbody* r : bodies_) {
        BodyState& s = r->state();
        if (s.followers.empty()) continue;
        // The local offset comes from the transforms and is then applied to the body's pose in
        // Bullet. Followers thus keep up with a body that has moved in Bullet but not yet in its
        // transform.
        const btTransform body = s.body->getWorldTransform();
        const btTransform bodyT = PoseOf(r->transform()).inverse();
        for (Collider* f : s.followers) {
            ColliderState& fs = f->state();
            fs.pose = bodyT * ColliderPose(*f);
            const btTransform world = body * fs.pose;
            if (world == fs.object->getWorldTransform()) continue;
            fs.object->setWorldTransform(world);
            world_->updateSingleAabb(fs.object.get());
        }
    }
}

// ---------------------------------------------------------------- stepping

void PhysicsWorld::ApplyBodyInputs(float dt) {
    using C = RigidbodyConstraints;
    for (Rigidbody* r : bodies_) {
        BodyState& s = r->state();
        btRigidBody& b = *s.body;
        // A kinematic move is applied here. A driven body is skipped because its character sets
        // the pose later in the step, through MoveDriven.
        if (s.hasTarget && !s.driver) {
            b.setWorldTransform(s.target);
            world_->updateSingleAabb(&b);
        }
        s.stepTo = b.getWorldTransform();
        if (r->movedByCode()) {
            // A kinematic body's velocity comes from its motion: 0.1 units in a step of 0.02
            // seconds is 5 units per second.
            s.velocityBefore = s.driver ? s.velocity : bt::FromBt(s.stepTo.getOrigin() - s.stepFrom.getOrigin()) / dt;
            continue;
        }
        const auto cons = r->constraints();
        // Bullet multiplies motion by these factors, so 0 locks an axis and 1 leaves it free.
        auto freeze = [&](C a) { return HasFlag(cons, a) ? 0.0f : 1.0f; };
        b.setLinearFactor(btVector3(freeze(C::FreezePositionX), freeze(C::FreezePositionY), freeze(C::FreezePositionZ)));
        b.setAngularFactor(btVector3(freeze(C::FreezeRotationX), freeze(C::FreezeRotationY), freeze(C::FreezeRotationZ)));
        // Set on each step because addRigidBody gives the body the world's gravity, which would
        // undo useGravity being off.
        b.setGravity(r->useGravity() ? bt::ToBt(gravity_) : btVector3(0, 0, 0));
        b.setDamping(DampingFor(r->drag(), dt), DampingFor(r->angularDrag(), dt));
        if (s.force.SqrMagnitude() > 0) {
            b.applyCentralForce(bt::ToBt(s.force));
            b.activate();
        }
        // Forces last for one step; a lasting push has to be added again each time.
        s.force = {};
        s.velocityBefore = bt::FromBt(b.getLinearVelocity());
    }
}

void PhysicsWorld::SweepFastBodies() {
    for (Rigidbody* r : bodies_) {
        BodyState& s = r->state();
        const auto mode = r->collisionDetectionMode();
        if (r->movedByCode() || mode == CollisionDetectionMode::Discrete || s.sweptRadius <= 0) continue;
        btRigidBody& b = *s.body;
        // The path runs from the pose before the solver to the pose after it, measured at the
        // sphere's centre so that turning counts too.
        const btVector3 from = s.stepTo * s.sweptCentre;
        const btVector3 to = b.getWorldTransform() * s.sweptCentre;
        const btVector3 motion = to - from;
        // Moving less than its own thickness, it cannot pass through anything.
        if (motion.length() <= s.sweptRadius / 0.8f) continue;
        btSphereShape sphere(s.sweptRadius);
        QueryFilter filter{*this, matrix_.Row(s.layer), false, r, nullptr,
                           mode == CollisionDetectionMode::Continuous};
        SweepQuery q(filter, motion);
        world_->convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                btTransform(btQuaternion::getIdentity(), to), q);
        if (!q.hit.collider) continue;
        btTransform pose = b.getWorldTransform();
        // Pulls the body back along its path to the point of contact. With a motion of 2 units and
        // a hit at fraction 0.25, it goes back 1.5.
        pose.setOrigin(pose.getOrigin() - motion * (1 - q.hit.fraction));
        b.setWorldTransform(pose);
        b.setInterpolationWorldTransform(pose);
        // It stops at the surface: what it had into the surface is gone.
        const btVector3 n = bt::ToBt(q.hit.normal);
        btVector3 v = b.getLinearVelocity();
        // Takes away only the part heading into the surface: (3, -4, 0) against a normal of (0, 1,
        // 0) becomes (3, 0, 0), so the body can still slide.
        if (v.dot(n) < 0) b.setLinearVelocity(v - n * v.dot(n));
        world_->updateSingleAabb(&b);
    }
}

void PhysicsWorld::ReadBack() {
    using C = RigidbodyConstraints;
    for (Rigidbody* r : bodies_) {
        BodyState& s = r->state();
        btRigidBody& b = *s.body;
        Transform& t = r->transform();
        if (r->movedByCode()) {
            // The transform gets the requested target itself, and clearing the flag keeps the move
            // from being repeated next step.
            if (s.hasTarget) {
                t.SetPositionAndRotation(bt::FromBt(s.target.getOrigin()), bt::FromBt(s.target.getRotation()));
                s.hasTarget = false;
            }
        } else if (b.isActive()) {
            // Only awake bodies come here; a sleeping one has not moved, so its transform is not
            // touched.
            btTransform pose = b.getWorldTransform();
            // Frozen axes stay exactly where they were, whatever the solver's drift.
            const auto cons = r->constraints();
            btVector3 o = pose.getOrigin();
            const btVector3& was = s.stepTo.getOrigin();
            if (HasFlag(cons, C::FreezePositionX)) o.setX(was.x());
            if (HasFlag(cons, C::FreezePositionY)) o.setY(was.y());
            if (HasFlag(cons, C::FreezePositionZ)) o.setZ(was.z());
            pose.setOrigin(o);
            if (HasFlag(cons, C::FreezeRotation)) pose.setBasis(s.stepTo.getBasis());
            // Written back only when a frozen axis changed something, so Bullet and the transform
            // agree.
            if (!(pose == b.getWorldTransform())) b.setWorldTransform(pose);
            t.SetPositionAndRotation(bt::FromBt(pose.getOrigin()), bt::FromBt(pose.getRotation()));
        }
        // Read back from the transform and not from the Bullet pose, because conversion can round
        // the values. SyncBody compares exactly and would otherwise take this write for a move
        // from outside.
        s.syncedPosition = t.position();
        s.syncedRotation = t.rotation();
        s.stepFrom = b.getWorldTransform();
    }
}

void PhysicsWorld::FixedStep(float dt) {
    // Refuses zero, negative and NaN steps; the velocity and damping sums divide by dt.
    if (!(dt > 0)) return;
    SyncTransforms();
    ApplyBodyInputs(dt);
    // Looped by index, as an iterator would become invalid if a character's step made the list
    // grow.
    for (size_t i = 0; i < characters_.size(); ++i) {
        CharacterMovement* m = characters_[i];
        Guarded(m->gameObject().name(), "character movement", [&] { m->Step(dt); });
    }
    // Triggers and meshes on bodies moved by inputs or characters must be in place before the
    // solver looks for contacts.
    UpdateFollowers();
    // With zero substeps Bullet runs one step of exactly dt, without saving up time or
    // interpolating poses.
    world_->stepSimulation(dt, 0, dt);
    SweepFastBodies();
    ReadBack();
    // Repeated because the solver, the sweep and ReadBack have moved bodies since, and contacts
    // are collected from the final poses.
    UpdateFollowers();
    contacts_.Collect(*this, kTouchDistance);
    // Delivery waits until collecting is done and the transforms are up to date, so handlers see
    // the finished step.
    contacts_.Deliver();
}

// ---------------------------------------------------------------- lookups

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* obj, int child) const {
    if (!obj) return nullptr;
    switch (static_cast<BulletOwner>(obj->getUserIndex())) {
        case BulletOwner::Collider: return static_cast<Collider*>(obj->getUserPointer());
        case BulletOwner::Body: {
            const auto& solids = static_cast<Rigidbody*>(obj->getUserPointer())->state().solids;
            // An index outside the list, such as -1 for no particular child, falls back to the
            // first solid; a body without solids gives null.
            if (child >= 0 && static_cast<size_t>(child) < solids.size()) return solids[static_cast<size_t>(child)];
            return solids.empty() ? nullptr : solids.front();
        }
        default: return nullptr;
    }
}

bool PhysicsWorld::ShouldPair(const btCollisionObject& a, const btCollisionObject& b) const {
    struct Side {
        const Rigidbody* body = nullptr;
        int layer = 0;
        // Means that the side has something to touch, not that it blocks: a trigger keeps the
        // default true.
        bool solid = true;
    };
    auto describe = [](const btCollisionObject& o) {
        Side s;
        if (o.getUserIndex() == static_cast<int>(BulletOwner::Collider)) {
            const ColliderState& c = static_cast<const Collider*>(o.getUserPointer())->state();
            s.body = c.body;
            s.layer = c.layer;
        } else if (o.getUserIndex() == static_cast<int>(BulletOwner::Body)) {
            const BodyState& r = static_cast<const Rigidbody*>(o.getUserPointer())->state();
            s.body = static_cast<const Rigidbody*>(o.getUserPointer());
            s.layer = r.layer;
            s.solid = !r.solids.empty();
        } else {
            // Objects that belong to neither a collider nor a body never form pairs.
            s.solid = false;
        }
        return s;
    };
    Side x = describe(a), y = describe(b);
    if (!x.solid || !y.solid) return false;
    // Two static colliders cannot move into each other, so pairing them would be wasted work.
    if (!x.body && !y.body) return false;
    // Covers a body's compound and its own followers, as well as two followers of one body.
    if (x.body && x.body == y.body) return false;
    return matrix_.Collides(x.layer, y.layer);
}

}  // namespace eng
