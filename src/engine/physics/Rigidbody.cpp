/*
 * Keeps a body's settings and routes reads and writes between the stored BodyState and the live
 * Bullet body. While the solver moves the body, velocities are written to both; outside Bullet, or
 * while a character drives it, the stored copies answer. Changes to mass, detection mode or the
 * kinematic flag only raise flags in the state. Pose changes either become a target for a
 * kinematic body or go through Teleport, which writes the transform first. Enabling registers the
 * body with the current world, and disabling removes it from the world it is in.
 */
#include "engine/physics/Rigidbody.h"

#include <array>
#include <utility>

#include "engine/assets/JsonRead.h"
#include "engine/assets/LoadContext.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {
namespace {
constexpr std::array<std::pair<std::string_view, RigidbodyConstraints>, 10> kConstraintNames{{
    {"None", RigidbodyConstraints::None},
    {"FreezePositionX", RigidbodyConstraints::FreezePositionX},
    {"FreezePositionY", RigidbodyConstraints::FreezePositionY},
    {"FreezePositionZ", RigidbodyConstraints::FreezePositionZ},
    {"FreezeRotationX", RigidbodyConstraints::FreezeRotationX},
    {"FreezeRotationY", RigidbodyConstraints::FreezeRotationY},
    {"FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ},
    {"FreezePosition", RigidbodyConstraints::FreezePosition},
    {"FreezeRotation", RigidbodyConstraints::FreezeRotation},
    {"FreezeAll", RigidbodyConstraints::FreezeAll},
}};

// A body object may exist without being in the Bullet world, so both conditions are needed before
// its values are used.
bool InBullet(const BodyState& s) { return s.body && s.inBullet; }
}  // namespace

RigidbodyConstraints ConstraintFromName(std::string_view name) {
    for (const auto& [n, c] : kConstraintNames)
        if (n == name) return c;
    // The result is the same for "None" and for an unknown name; a caller that cares has to
    // compare the name, as Load does.
    return RigidbodyConstraints::None;
}

void Rigidbody::set_mass(float m) {
    // The floor keeps the division in AddForce defined. Zero, negative and NaN masses all fail the
    // comparison and become 1e-7.
    mass_ = m > 1e-7f ? m : 1e-7f;
    state_->massDirty = true;
}

void Rigidbody::set_useGravity(bool on) { useGravity_ = on; }

void Rigidbody::set_isKinematic(bool on) {
    if (on == isKinematic_) return;
    // Must run before the flag flips, because Changed asks movedByCode, which reads isKinematic_.
    // Called afterwards, switching to kinematic would skip saving the solver's velocity.
    Changed();  // keeps the velocity the solver had
    isKinematic_ = on;
}

void Rigidbody::set_constraints(RigidbodyConstraints c) {
    constraints_ = c;
    // Writing each velocity back to itself runs it through the new mask, so axes that have just
    // been frozen drop to zero at once.
    set_velocity(velocity());
    set_angularVelocity(angularVelocity());
}

void Rigidbody::set_collisionDetectionMode(CollisionDetectionMode m) {
    ccd_ = m;
    state_->massDirty = true;
}

void Rigidbody::Changed() {
    // Only a body the solver moves has a velocity worth copying; for the others the stored value
    // is already the one to keep.
    if (InBullet(*state_) && !movedByCode()) state_->velocity = bt::FromBt(state_->body->getLinearVelocity());
    state_->readd = true;
}

// Zeroes the frozen axes of a linear or an angular vector. With constraints 18 (2 + 16), a
// velocity of (3, 4, 5) becomes (0, 4, 5), and an angular velocity loses its x as well.
Vector3 Rigidbody::Masked(Vector3 v, bool rotation) const {
    using C = RigidbodyConstraints;
    const C x = rotation ? C::FreezeRotationX : C::FreezePositionX;
    const C y = rotation ? C::FreezeRotationY : C::FreezePositionY;
    const C z = rotation ? C::FreezeRotationZ : C::FreezePositionZ;
    return {HasFlag(constraints_, x) ? 0 : v.x, HasFlag(constraints_, y) ? 0 : v.y, HasFlag(constraints_, z) ? 0 : v.z};
}

Vector3 Rigidbody::velocity() const {
    const BodyState& s = *state_;
    // The test is for a driver, not movedByCode: a body that is kinematic by choice still reports
    // Bullet's velocity, while a character-driven one reports the stored value.
    if (InBullet(s) && !s.driver) return bt::FromBt(s.body->getLinearVelocity());
    return s.velocity;
}

void Rigidbody::set_velocity(Vector3 v) {
    BodyState& s = *state_;
    // Stored even when Bullet is not told, so a velocity set before the body is registered is not
    // lost.
    s.velocity = Masked(v, false);
    if (InBullet(s) && !movedByCode()) {
        s.body->setLinearVelocity(bt::ToBt(s.velocity));
        // Bullet does not wake a sleeping body when its velocity is set. A zero velocity gives no
        // reason to wake it.
        if (s.velocity.SqrMagnitude() > 0) s.body->activate();
    }
}

Vector3 Rigidbody::angularVelocity() const {
    const BodyState& s = *state_;
    if (InBullet(s) && !s.driver) return bt::FromBt(s.body->getAngularVelocity());
    return s.angularVelocity;
}

void Rigidbody::set_angularVelocity(Vector3 w) {
    BodyState& s = *state_;
    s.angularVelocity = Masked(w, true);
    if (InBullet(s) && !movedByCode()) {
        s.body->setAngularVelocity(bt::ToBt(s.angularVelocity));
        if (s.angularVelocity.SqrMagnitude() > 0) s.body->activate();
    }
}

// Force and Acceleration add up in the state, while Impulse and VelocityChange go through
// set_velocity and so respect frozen axes. With mass 2, an Impulse of 6 adds 3 to the velocity,
// and an Acceleration of 3 adds a force of 6.
void Rigidbody::AddForce(Vector3 f, ForceMode mode) {
    if (isKinematic_) return;
    switch (mode) {
        case ForceMode::Force: state_->force += f; break;
        case ForceMode::Acceleration: state_->force += f * mass_; break;
        case ForceMode::Impulse: set_velocity(velocity() + f / mass_); break;
        case ForceMode::VelocityChange: set_velocity(velocity() + f); break;
    }
    if (InBullet(*state_)) state_->body->activate();
}

Vector3 Rigidbody::position() const {
    const BodyState& s = *state_;
    if (!InBullet(s)) return transform().position();
    // A pending target wins over the current pose, so a second move in the same step builds on the
    // first.
    return bt::FromBt((s.hasTarget ? s.target : s.body->getWorldTransform()).getOrigin());
}

Quaternion Rigidbody::rotation() const {
    const BodyState& s = *state_;
    if (!InBullet(s)) return transform().rotation();
    return bt::FromBt((s.hasTarget ? s.target : s.body->getWorldTransform()).getRotation());
}

// Only a kinematic body in Bullet can travel to a target; any other is teleported. A later call
// replaces the earlier target.
void Rigidbody::SetTarget(const btTransform& t) {
    BodyState& s = *state_;
    if (InBullet(s) && isKinematic_) {
        s.hasTarget = true;
        s.target = t;
    } else {
        Teleport(bt::FromBt(t.getOrigin()), bt::FromBt(t.getRotation()));
    }
}

// Takes the rotation from rotation(), which includes a pending target, so MovePosition and
// MoveRotation can be called in either order without undoing each other.
void Rigidbody::MovePosition(Vector3 p) { SetTarget(btTransform(bt::ToBt(rotation()), bt::ToBt(p))); }

void Rigidbody::MoveRotation(Quaternion q) { SetTarget(bt::Pose(position(), q)); }

void Rigidbody::Teleport(Vector3 p) { Teleport(p, rotation()); }

void Rigidbody::Teleport(Vector3 p, Quaternion q) {
    // The transform is set before the world is told, since SyncBodyPose is given only the body and
    // no pose. Without a world, the transform alone changes.
    transform().SetPositionAndRotation(p, q);
    if (state_->world) state_->world->SyncBodyPose(*this);
}

bool Rigidbody::IsSleeping() const {
    const BodyState& s = *state_;
    return InBullet(s) && !movedByCode() && s.body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    BodyState& s = *state_;
    if (!InBullet(s) || movedByCode()) return;
    // Both velocities are cleared first, so the body does not resume its old motion when it wakes.
    s.body->setLinearVelocity(btVector3(0, 0, 0));
    s.body->setAngularVelocity(btVector3(0, 0, 0));
    s.body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (InBullet(*state_) && !movedByCode()) state_->body->activate(true);
}

void Rigidbody::Load(const nlohmann::json& data, LoadContext& ctx) {
    Component::Load(data, ctx);
    // Mass and drags go through their setters to get the same limits as at run time: a mass of 0
    // becomes 1e-7 and a negative drag becomes 0.
    set_mass(jsonread::Float(data, "mass", mass_));
    set_drag(jsonread::Float(data, "drag", drag_));
    set_angularDrag(jsonread::Float(data, "angularDrag", angularDrag_));
    useGravity_ = jsonread::Bool(data, "useGravity", useGravity_);
    isKinematic_ = jsonread::Bool(data, "isKinematic", isKinematic_);
    if (auto c = data.find("constraints"); c != data.end()) {
        int bits = 0;
        // Accepts a number or a name and ORs it into bits, so an array can mix both:
        // ["FreezePositionX", 16] gives 18. Numbers are cut to the bits of FreezeAll, which turns
        // 255 into 126.
        auto add = [&](const nlohmann::json& v) {
            if (v.is_number_integer()) {
                bits |= v.get<int>() & static_cast<int>(RigidbodyConstraints::FreezeAll);
            } else if (v.is_string()) {
                std::string name = v.get<std::string>();
                RigidbodyConstraints one = ConstraintFromName(name);
                // None also stands for a failed lookup, so only the name tells the two apart.
                if (one == RigidbodyConstraints::None && name != "None")
                    ctx.Error("unknown constraint " + name + " on " + gameObject().name());
                bits |= static_cast<int>(one);
            }
        };
        if (c->is_array()) {
            for (const auto& v : *c) add(v);
        } else {
            add(*c);
        }
        constraints_ = static_cast<RigidbodyConstraints>(bits);
    }
    // A missing key gives an empty string, which keeps the current mode without an error; an
    // unknown name keeps it too, but is reported.
    std::string mode = jsonread::String(data, "collisionDetectionMode", "");
    if (mode == "Discrete") ccd_ = CollisionDetectionMode::Discrete;
    else if (mode == "Continuous") ccd_ = CollisionDetectionMode::Continuous;
    else if (mode == "ContinuousDynamic") ccd_ = CollisionDetectionMode::ContinuousDynamic;
    else if (!mode.empty()) ctx.Error("unknown collisionDetectionMode " + mode + " on " + gameObject().name());
    // Has to follow the constraints, because Masked reads them.
    state_->velocity = Masked(jsonread::Vec3(data, "velocity", state_->velocity), false);
}

void Rigidbody::OnEnable() {
    if (auto* w = PhysicsWorld::Current()) w->Register(*this);
}

void Rigidbody::OnDisable() {
    // Uses the world held in the state, as Current() may by now be null or a different world.
    if (state_->world) state_->world->Unregister(*this);
}

}  // namespace eng
