/*
 * Maps elapsed time to eased progress and drives a tween's life. Goto captures the start values on
 * the first pass beyond the delay, then runs Apply, OnUpdate and, at the end, OnComplete. Rewind
 * clears the progress but not started, so a replay reuses the first capture.
 */
#include "engine/tween/TweenCore.h"

#include <cmath>

#include "engine/core/Guard.h"

namespace eng {

float TweenCore::Span() const { return delay + duration * static_cast<float>(loops < 1 ? 1 : loops); }

void TweenCore::Call(const std::function<void()>& fn, const char* what) {
    if (!fn) return;
    auto copy = fn;  // the callback may replace or drop the tween's own function
    Guarded("tween", what, copy);
}

void TweenCore::Goto(float t, bool toEnd) {
    if (killed) return;
    elapsed = toEnd ? Span() : t;
    if (!toEnd && elapsed < delay) return;
    if (!started) {
        started = true;
        Capture();
    }
    const bool endless = loops < 0;
    const int loopCount = endless ? 1 : (loops < 1 ? 1 : loops);
    bool finished = toEnd;
    float position = 1;  // progress within the current loop, after yoyo
    if (duration <= 0) {
        finished = true;
    } else if (!toEnd) {
        float local = elapsed - delay;
        int loop = static_cast<int>(std::floor(local / duration));
        if (!endless && loop >= loopCount) {
            finished = true;
        } else {
            // With delay 1, duration 2 and t = 4.5, local is 3.5, loop is 1 and position is 0.75;
            // Yoyo turns that into 0.25.
            position = (local - static_cast<float>(loop) * duration) / duration;
            if (loopType == LoopType::Yoyo && loop % 2 == 1) position = 1 - position;
        }
    }
    // A yoyo with an even loop count ends where it began.
    if (finished) position = (loopType == LoopType::Yoyo && !endless && loopCount % 2 == 0) ? 0.0f : 1.0f;
    Apply(Evaluate(ease, position));
    Call(onUpdate, "OnUpdate");
    if (killed || !finished || complete) return;
    // Set before the callback, so a Restart inside OnComplete can clear it and play on.
    complete = true;
    Call(onComplete, "OnComplete");
}

void TweenCore::Rewind() {
    // Before the capture there are no start values to write.
    if (started) RewindValues();
    elapsed = 0;
    complete = false;
    paused = false;
}

}  // namespace eng
