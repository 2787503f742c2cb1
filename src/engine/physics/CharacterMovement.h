#pragma once
// Walks a capsule character: accelerates toward its move direction at its
// speed, falls, stands on ground and rides kinematic platforms (forward and
// lifting), jumps. Needs a Rigidbody and a CapsuleCollider on its object (adds
// them when missing). The body is moved by sweeps instead of the solver, so it
// is kinematic for Bullet, yet velocity, forces and impulses still act on it.
//
// Subclasses (the game's controllers) override HandleInput, called every frame,
// and Jump, the jump step run every physics step before moving.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

class CharacterMovement : public Component {
public:
    // ---- settings ----
    float speed() const { return speed_; }
    void set_speed(float s) { speed_ = s; }
    float acceleration() const { return acceleration_; }  // units per second², toward the move speed
    void set_acceleration(float a) { acceleration_ = a; }
    float deceleration() const { return deceleration_; }  // when there is no move direction
    void set_deceleration(float d) { deceleration_ = d; }
    float jumpImpulse() const { return jumpImpulse_; }  // upward impulse of a jump (mass × speed)
    void set_jumpImpulse(float i) { jumpImpulse_ = i; }
    // How long a jump request stays good, and how long after leaving the ground
    // a jump is still allowed.
    float jumpToleranceTime() const { return jumpToleranceTime_; }
    void set_jumpToleranceTime(float t) { jumpToleranceTime_ = t; }
    float ungroundTime() const { return ungroundTime_; }  // no ground snapping right after a jump
    void set_ungroundTime(float t) { ungroundTime_ = t; }
    float slopeLimit() const { return slopeLimit_; }  // degrees; steeper is a wall
    void set_slopeLimit(float deg) { slopeLimit_ = deg; }
    float rotationSpeed() const { return rotationSpeed_; }  // degrees per second toward the move direction; 0 keeps the facing
    void set_rotationSpeed(float deg) { rotationSpeed_ = deg; }

    // ---- input ----
    // Horizontal direction to move in; longer than 1 is shortened to 1.
    Vector3 moveDirection() const { return moveDirection_; }
    void set_moveDirection(Vector3 d) { moveDirection_ = d; }
    // The jump button: held or not. Releasing it allows the next jump.
    bool jump() const { return jump_; }
    void set_jump(bool held);

    // ---- state ----
    bool isGrounded() const { return grounded_; }
    Collider* groundCollider() const { return grounded_ ? ground_.get() : nullptr; }
    // Tag of the ground collider's object; empty in the air.
    std::string groundTag() const;
    Vector3 groundNormal() const { return groundNormal_; }
    bool isJumping() const { return jumping_; }
    bool canJump() const { return canJump_; }
    float jumpButtonHeldTime() const { return jumpHeld_; }
    float jumpTime() const { return jumpTime_; }  // seconds since the last jump started
    float airTime() const { return airTime_; }    // seconds since last on the ground
    Vector3 velocity() const;
    Rigidbody* body() const { return body_.get(); }
    CapsuleCollider* capsule() const { return capsule_.get(); }

    // Stops the ground from catching the character for a while.
    void DisableGrounding(float seconds);
    // One physics step; called by the physics.
    void Step(float dt);

    void Load(const nlohmann::json& data, LoadContext& ctx) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { HandleInput(); }

protected:
    virtual void HandleInput() {}
    // The default jump: requested, allowed, on the ground (or left it within the
    // tolerance time) and the request not older than the tolerance time.
    virtual void Jump();
    // Starts a jump: no further jump until the button is released, jumping set,
    // the jump timer restarted, the upward impulse, and brief ungrounding.
    void StartJump();
    void set_canJump(bool on) { canJump_ = on; }

private:
    void FindParts();
    void Land(Collider* ground, Vector3 normal);

    float speed_ = 5;
    float acceleration_ = 50;
    float deceleration_ = 50;
    float jumpImpulse_ = 6;
    float jumpToleranceTime_ = 0.15f;
    float ungroundTime_ = 0.1f;
    float slopeLimit_ = 45;
    float groundSnapDistance_ = 0.2f;
    float rotationSpeed_ = 720;

    Vector3 moveDirection_;
    bool jump_ = false;
    bool grounded_ = false;
    bool jumping_ = false;
    bool canJump_ = true;
    float jumpHeld_ = 0;
    float jumpTime_ = 0;
    float airTime_ = 0;
    float ungroundLeft_ = 0;
    Ref<Collider> ground_;
    Vector3 groundNormal_;
    Ref<Rigidbody> body_;
    Ref<CapsuleCollider> capsule_;
};

}  // namespace eng
