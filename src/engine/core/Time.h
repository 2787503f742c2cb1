#pragma once
// The clocks of the current world. Scaled time stands still at timeScale 0;
// unscaled and real time always run.
#include <cstdint>

namespace eng {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float fixedTime();
    static float timeScale();
    static void set_timeScale(float scale);
    static int64_t frameCount();
    static int64_t fixedStepCount();
    // Full precision clocks, used for waits so long runs do not drift.
    static double timeAsDouble();
    static double realtimeAsDouble();
    // True while the world runs FixedUpdate and the physics step.
    static bool inFixedTimeStep();
};

}  // namespace eng
