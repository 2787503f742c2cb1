/*
 * Goal picks the speed, remembering a halt in isWaiting; Approach eases toward it.
 */
#include "play/PlatformMotion.h"

#include <algorithm>
#include <cmath>

float PlatformMotion::Goal(float p, float q, float waitDistance, float targetSpeed, bool& isWaiting) {
    const float gap = std::fabs(p - q);
    if (p > q && gap > waitDistance) {
        isWaiting = true;
        return 0;
    }
    if (isWaiting) {
        if (gap < kResumeDistance || q >= p) {
            isWaiting = false;
            return targetSpeed;
        }
        return 0;
    }
    return targetSpeed;
}

float PlatformMotion::Approach(float current, float goal, float dt) {
    // A 0.02 s step covers a tenth of the gap, so 0 toward 4 gives 0.4; the clamp stops long steps
    // overshooting.
    const float t = std::clamp(dt * kAcceleration, 0.0f, 1.0f);
    return current + (goal - current) * t;
}
