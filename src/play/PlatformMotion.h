#pragma once
// The speed rule of a moving platform, one physics step at a time: it runs at
// its target speed, but slows to a halt while it is too far ahead of the player
// along its axis, and picks up again once the player has caught up.

struct PlatformMotion {
    // Within this distance of the player a waiting platform sets off again.
    static constexpr float kResumeDistance = 0.5f;
    // The share of the remaining speed difference made up per second.
    static constexpr float kAcceleration = 5;

    // The speed to approach this step: p is the platform's and q the player's
    // coordinate along the axis. Updates isWaiting.
    static float Goal(float p, float q, float waitDistance, float targetSpeed, bool& isWaiting);
    // current moved toward goal over one step of dt seconds.
    static float Approach(float current, float goal, float dt);
};
