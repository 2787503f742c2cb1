#pragma once
// The whale's swimming as pure functions: one frame of its steering (boost,
// speed, trails, height range, the smoothed up-and-down blend, the velocity)
// and one physics step of its path. PlayerWhale feeds them its fields and
// applies what they return.
#include <optional>

#include "engine/math/Vector.h"

namespace whale {

// The whale's own values that carry from frame to frame.
struct SwimState {
    float y = 0;          // its height
    float moveSpeed = 0;  // the current speed
    float upBlend = 0;    // -1 to 1, the smoothed vertical direction
    float boostTime = 0;  // seconds of boost left
    bool isBoosting = false;
};

// What a frame reads besides the state: the held buttons and the authored values.
struct SwimInput {
    bool isUp = false;
    bool isDown = false;
    float startY = 0;
    float heightStep = 20;
    float origMoveSpeed = 10;
    float fastMoveSpeed = 20;
};

struct SwimFrame {
    SwimState state;
    bool trailsEmit = false;
    // The trails' time while boosting, 15 / moveSpeed; none at a speed of 0,
    // where the trails keep the time they had.
    std::optional<float> trailTime;
    // (0, moveSpeed × upBlend, moveSpeed).
    eng::Vector3 velocity;
};

// One frame of dt seconds. Up wins over down; at either end of the height range
// the input toward it is cut and the height is held at the end.
SwimFrame Step(const SwimState& state, const SwimInput& input, float dt);

// The animator's speed: moveSpeed / origMoveSpeed while swimming, else 0
// (also 0 for a cruising speed of 0).
float AnimatorSpeed(float moveSpeed, float origMoveSpeed, bool isSwimming);

// Where one physics step of dt seconds takes the whale: along the normalised
// velocity once steering has started, straight ahead (+z) before that.
eng::Vector3 Move(eng::Vector3 position, eng::Vector3 velocity, float moveSpeed, bool controlStarted, float dt);

}  // namespace whale
