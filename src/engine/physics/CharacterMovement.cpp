/*
 * Takes a character through a physics step in a fixed order: ride the platform, leave overlaps,
 * take in forces, jump, steer, fall, slide, then look for ground. The grounding found at the end
 * of one step decides the platform ride, jump and standing state of the next. Input setters store
 * wishes that Step acts on later, and the resulting pose goes out through MoveDriven. OnEnable
 * registers the component together with its body, and OnDisable takes it out.
 */
#include "engine/physics/CharacterMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

void CharacterMovement::set_jump(bool held) {
    // Only a fresh press restarts the age of the request. Repeating the call while the button is
    // held must not, or the request would never grow too old for Jump.
    if (held && !jump_) jumpHeld_ = 0;
    if (!held) canJump_ = true;
    jump_ = held;
}

std::string CharacterMovement::groundTag() const {
    const Collider* g = groundCollider();
    return g ? g->tag() : std::string{};
}

Vector3 CharacterMovement::velocity() const { return body_ ? body_->velocity() : Vector3{}; }

void CharacterMovement::DisableGrounding(float seconds) {
    // The longer wait wins: asking for 0.1 s while 0.5 s is left keeps 0.5 s.
    ungroundLeft_ = std::max(ungroundLeft_, seconds);
    grounded_ = false;
}

void CharacterMovement::Jump() {
    if (!jump_ || !canJump_) return;
    // With a tolerance of 0.15 s, a character 0.1 s off a ledge may still jump, one 0.2 s off may
    // not. After a real jump canJump_ blocks a second one inside this window.
    if (!grounded_ && airTime_ > jumpToleranceTime_) return;
    // A press 0.1 s before landing still jumps on landing; a button held longer than the tolerance
    // needs a new press.
    if (jumpHeld_ > jumpToleranceTime_) return;
    StartJump();
}

void CharacterMovement::StartJump() {
    canJump_ = false;
    jumping_ = true;
    jumpTime_ = 0;
    if (Rigidbody* b = body()) {
        Vector3 v = b->velocity();
        if (v.y < 0) b->set_velocity({v.x, 0, v.z});  // a fall does not eat into the jump
        b->AddForce(Vector3::Up() * jumpImpulse_, ForceMode::Impulse);
    }
    DisableGrounding(ungroundTime_);
}

void CharacterMovement::Land(Collider* ground, Vector3 normal) {
    grounded_ = true;
    ground_ = ground;
    groundNormal_ = normal;
    airTime_ = 0;
    jumping_ = false;
}

void CharacterMovement::Step(float dt) {
    Rigidbody* rb = body();
    CapsuleCollider* cap = capsule();
    BodyState* bs = rb ? &rb->state() : nullptr;
    if (!rb || !cap || rb->isKinematic() || !bs->inBullet || !bs->world) {
        grounded_ = false;
        return;
    }
    PhysicsWorld& world = *bs->world;
    CharacterMotor motor(world, *rb, *cap);
    if (!motor.valid()) return;
    // Compared with the y of a unit surface normal: a 45 degree limit gives about 0.707, and
    // flatter ground has a larger y.
    const float walkableY = std::cos(slopeLimit_ * mathf::Deg2Rad);
    Vector3 pos = rb->position();
    Quaternion rot = rb->rotation();

    // Standing on a kinematic body: go where it went.
    Collider* ground = groundCollider();
    Rigidbody* platform = ground ? ground->state().body : nullptr;
    if (grounded_ && platform && platform != rb && platform->movedByCode()) {
        const BodyState& ps = platform->state();
        // The platform's motion over the step, as a world transform. Applied to the character's
        // position it also carries it around a turning platform: a plain move from x = 2 to 2.5
        // takes a rider at 3 to 3.5.
        btTransform moved = ps.stepTo * ps.stepFrom.inverse();
        Vector3 carried = bt::FromBt(moved * bt::ToBt(pos));
        // A slide, so a wall can stop the rider. The platform itself is ignored, since it would
        // otherwise block the motion it causes.
        pos = motor.Slide(pos, carried - pos, nullptr, false, walkableY, platform);
    }
    pos = motor.Depenetrate(pos);

    // Forces gathered since the last step, then the jump step.
    bs->velocity += bs->force / rb->mass() * dt;
    // Cleared once turned into velocity, so that a force counts for one step.
    bs->force = {};
    Jump();
    Vector3 v = rb->velocity();

    Vector3 dir{moveDirection_.x, 0, moveDirection_.z};
    if (dir.SqrMagnitude() > 1) dir = dir.Normalized();
    Vector3 planar{v.x, 0, v.z};
    // Steering changes horizontal speed alone. At 50 units per second squared and a step of 0.02
    // s, it changes by at most 1 unit per second.
    planar = Vector3::MoveTowards(planar, dir * speed_, (dir.SqrMagnitude() > 0 ? acceleration_ : deceleration_) * dt);
    v.x = planar.x;
    v.z = planar.z;
    // Must come after Jump, which clears grounded_ through DisableGrounding; otherwise the jump's
    // upward speed would meet a standing character.
    const bool standing = grounded_ && ungroundLeft_ <= 0 && v.y <= 0;
    if (standing) {
        v.y = 0;
    } else if (rb->useGravity()) {
        v += world.gravity() * dt;
    }
    rb->set_velocity(v);  // drops frozen axes
    v = rb->velocity();

    pos = motor.Slide(pos, v * dt, &v, standing, walkableY);

    ungroundLeft_ = std::max(0.0f, ungroundLeft_ - dt);
    bool onGround = false;
    if (ungroundLeft_ <= 0 && v.y <= 1e-4f) {
        // A standing character reaches further down, so it stays on the ground over small drops
        // and down slopes. One in the air reaches two skins, 0.02, and is not pulled down from a
        // distance.
        float reach = standing ? groundSnapDistance_ : CharacterMotor::kSkin * 2;
        if (auto hit = motor.Sweep(pos, Vector3::Down() * reach); hit && hit->normal.y >= walkableY) {
            // Leaves the skin gap above the ground: a hit at 0.15 lowers the body by 0.14.
            pos.y -= std::max(0.0f, hit->distance - CharacterMotor::kSkin);
            v.y = 0;
            Land(hit->collider, hit->normal);
            onGround = true;
        }
    }
    if (!onGround) {
        grounded_ = false;
        airTime_ += dt;
    }
    // Aged after Jump has run, so a press made since the last step is first seen with age 0.
    if (jump_) jumpHeld_ += dt;
    jumpTime_ += dt;

    if (rotationSpeed_ > 0 && dir.SqrMagnitude() > 0 &&
        !HasFlag(rb->constraints(), RigidbodyConstraints::FreezeRotationY))
        rot = Quaternion::RotateTowards(rot, Quaternion::LookRotation(dir), rotationSpeed_ * dt);

    rb->set_velocity(v);
    world.MoveDriven(*rb, pos, rot);
}

void CharacterMovement::FindParts() {
    GameObject& go = gameObject();
    Rigidbody* rb = go.GetComponent<Rigidbody>();
    if (!rb) rb = go.AddComponent<Rigidbody>();
    CapsuleCollider* cap = go.GetComponent<CapsuleCollider>();
    if (!cap) {
        cap = go.AddComponent<CapsuleCollider>();
        // With the default height of 2, a centre at 1 puts the capsule's bottom at the object's
        // origin.
        cap->set_center({0, 1, 0});
    }
    body_ = rb;
    capsule_ = cap;
}

void CharacterMovement::Awake() { FindParts(); }

void CharacterMovement::OnEnable() {
    if (!body_ || !capsule_) FindParts();
    if (auto* w = PhysicsWorld::Current()) w->Register(*this, *body_);
}

void CharacterMovement::OnDisable() {
    if (auto* w = PhysicsWorld::Current()) w->Unregister(*this);
    grounded_ = false;
}

void CharacterMovement::Load(const nlohmann::json& data, LoadContext& ctx) {
    Component::Load(data, ctx);
    speed_ = jsonread::Float(data, "speed", speed_);
    acceleration_ = jsonread::Float(data, "acceleration", acceleration_);
    deceleration_ = jsonread::Float(data, "deceleration", deceleration_);
    jumpImpulse_ = jsonread::Float(data, "jumpImpulse", jumpImpulse_);
    jumpToleranceTime_ = jsonread::Float(data, "jumpToleranceTime", jumpToleranceTime_);
    ungroundTime_ = jsonread::Float(data, "ungroundTime", ungroundTime_);
    slopeLimit_ = jsonread::Float(data, "slopeLimit", slopeLimit_);
    groundSnapDistance_ = jsonread::Float(data, "groundSnapDistance", groundSnapDistance_);
    rotationSpeed_ = jsonread::Float(data, "rotationSpeed", rotationSpeed_);
}

}  // namespace eng
