#pragma once
// The player's hearts: one change for heals and hurts (a hurt also costs 10
// points and makes the character blink for 1.2 s), the set-up from the
// character, and the lives-exhausted hand-over to the controller.
#include <cmath>

#include "engine/core/Routine.h"

class Player;

class PlayerHearts {
public:
    static constexpr float kBlinkSeconds = 1.2f;
    static constexpr float kBlinkPeriod = 0.2f;

    static void Change(Player& player, int n);
    static void Refresh(Player& player);
    // Shown in the second half of each 0.2 s period; always ends shown.
    static bool BlinkShows(float t) { return t >= kBlinkSeconds || std::fmod(t, kBlinkPeriod) > kBlinkPeriod / 2; }

private:
    static void Redraw(const Player& player);
    static eng::Routine GetHurtEffect(Player& player);
};
