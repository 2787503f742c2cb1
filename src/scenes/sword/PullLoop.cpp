/*
 * Turns the time a button is held into pulls paid for with hearts.
 */
#include "scenes/sword/PullLoop.h"

bool PullLoop::Step(float frameSeconds, bool pressed) {
    if (!running()) return false;
    if (!pressed) {
        holdTime = 0;
        return false;
    }
    // The frame that fills the second only adds time; the next pressed frame pulls.
    if (holdTime < kHoldPerPull) {
        if (frameSeconds > 0) holdTime += frameSeconds;
        return false;
    }
    holdTime = 0;
    if (extraHearts >= 1) {
        --extraHearts;
    } else {
        --hearts;  // running() leaves at least one
    }
    ++pullCount;
    return true;
}
