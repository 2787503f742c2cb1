/*
 * Holds the swimming arithmetic as functions without engine objects or stored state: the caller
 * passes in the last state and keeps the returned one. Step works out speed, tilt and height
 * limits, and Move turns its velocity into a new position.
 */
#include "scenes/whale/WhaleSwim.h"

#include <cmath>

namespace whale {

namespace {
constexpr float kTrailLength = 15;
constexpr float kSpeedRate = 3;
constexpr float kBlendSnap = 0.01f;

float Sign(float v) { return v > 0 ? 1.0f : v < 0 ? -1.0f : 0.0f; }
}  // namespace

SwimFrame Step(const SwimState& state, const SwimInput& input, float dt) {
    SwimFrame f;
    SwimState& s = f.state;
    s = state;

    // Tested before dt is taken off, so a boost with 0.01 s left still lasts this whole frame.
    if (s.boostTime > 0) {
        s.isBoosting = true;
    } else {
        s.boostTime = 0;
        s.isBoosting = false;
    }
    s.boostTime -= dt;

    const float target = s.isBoosting ? input.fastMoveSpeed : input.origMoveSpeed;
    // From 10 towards 20 with dt 0.02 the fraction is 0.06, giving 10.6. The trail then lasts 15 /
    // 10.6, about 1.4 s, and 0.75 s at full speed, which keeps its length near 15 units.
    s.moveSpeed = eng::mathf::Lerp(s.moveSpeed, target, dt * kSpeedRate);
    f.trailsEmit = s.isBoosting;
    if (s.isBoosting && s.moveSpeed > 0) f.trailTime = kTrailLength / s.moveSpeed;

    // Up wins when both buttons are held.
    float vy = input.isUp ? s.moveSpeed : input.isDown ? -s.moveSpeed : 0;
    const float top = input.startY + input.heightStep, bottom = input.startY - input.heightStep;
    // With start 100 and step 20, a whale at 120.3 that isn't steering down is put back to 120.
    // Steering down leaves the height alone, so it can swim back in.
    if (s.y >= top && vy >= 0) {
        vy = 0;
        s.y = top;
    }
    if (s.y <= bottom && vy <= 0) {
        vy = 0;
        s.y = bottom;
    }

    s.upBlend = eng::mathf::Lerp(s.upBlend, Sign(vy), dt);
    // Ends the long tail of the easing, so the whale levels out fully.
    if (std::fabs(s.upBlend) < kBlendSnap) s.upBlend = 0;
    f.velocity = {0, s.moveSpeed * s.upBlend, s.moveSpeed};
    return f;
}

float AnimatorSpeed(float moveSpeed, float origMoveSpeed, bool isSwimming) {
    if (!isSwimming || origMoveSpeed <= 0) return 0;
    return moveSpeed / origMoveSpeed;
}

eng::Vector3 Move(eng::Vector3 position, eng::Vector3 velocity, float moveSpeed, bool controlStarted, float dt) {
    // Normalizing keeps the total speed at moveSpeed: at 10 with full upward blend it climbs and
    // advances at about 7.07 each.
    const eng::Vector3 direction = controlStarted ? velocity.Normalized() : eng::Vector3::Forward();
    return position + direction * (moveSpeed * dt);
}

}  // namespace whale
