#pragma once
// The player's kick and jump: kicks repeat while the kick button is held, each
// switching the kick zone on; what the zone holds is launched (the can) or hit
// (score items). A jump next to the can kicks it along too.
#include "engine/core/Routine.h"

class Player;

class PlayerKick {
public:
    // Calls TryKick every frame until input is blocked.
    static eng::Routine KickRepeat(Player& player);
    // Starts a kick when in control, 0.4 s after the last one, and not in a kick
    // or a state that allows no action.
    static void TryKick(Player& player);
    // Launches or hits everything in the kick zone, then switches the zone off.
    static void KickTargets(Player& player);
    static void PressJump(Player& player);
    // Launches the first can in a small box in front of the player's feet.
    static void JumpKick(Player& player);
};
