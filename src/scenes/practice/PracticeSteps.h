#pragma once
// The practice course's ten steps as data, and the two small rules the course
// runs on: which of the two play buttons a step shows (the settings can swap
// jump and kick), and the once-per-attempt end of a step.
#include <array>

#include "core/GameState.h"

enum class PracticeButtons { KickOnly, JumpOnly, JumpAndKick };
// How the character gets control: once the loading screen is gone, or after its can has been spawned.
enum class PracticeStart { WaitResume, NoDrink };

struct PracticeStep {
    const char* title;
    bool startMove;  // the character starts running 1.5 s after it has been spawned
    PracticeButtons buttons;
    PracticeStart start;
};

constexpr int kPracticeStepCount = 10;
const std::array<PracticeStep, kPracticeStepCount>& PracticeSteps();

struct ShownButtons {
    bool jumpBtn;
    bool kickBtn;
    bool operator==(const ShownButtons&) const = default;
};
// With swapped controls the button "JumpBtn" kicks and "KickBtn" jumps.
ShownButtons ButtonsFor(PracticeButtons buttons, bool swapped);

// Ends the attempt when it is in play: true the first time, false ever after
// until the next start sets the state to Playing again.
bool EndAttempt(GameState& state);
