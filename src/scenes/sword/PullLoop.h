#pragma once
// The sword trial's pulls, stepped once a frame with the frame's time and
// whether the pull button is held. Every full second of an unbroken hold, plus
// the frame that makes the pull, spends one heart (extra hearts first) and
// counts one pull; releasing starts that second again. Thirteen pulls free the
// sword; running out of hearts first ends the trial as a failure. It works on
// copies of the character's hearts: the character itself never changes.
class PullLoop {
public:
    static constexpr float kHoldPerPull = 1.0f;  // seconds of game time
    static constexpr int kPullsToFree = 13;

    PullLoop() = default;
    PullLoop(int hearts, int extraHearts) : hearts(hearts), extraHearts(extraHearts) {}

    int hearts = 0;
    int extraHearts = 0;
    int pullCount = 0;
    float holdTime = 0;  // held since the last pull

    // More pulls can come: hearts are left and the sword is still in the stone.
    bool running() const { return hearts + extraHearts >= 1 && pullCount < kPullsToFree; }
    bool succeeded() const { return pullCount >= kPullsToFree; }
    // One frame; true when it made a pull (a heart spent). Does nothing once the loop has ended.
    bool Step(float frameSeconds, bool pressed);
};
