#pragma once
// What the carried items do for the player in a level: the rainbow, the extra
// hearts of the sword, and pet eggs that hatch from the player's footsteps.
class Player;

class CarriedItemEffects {
public:
    static constexpr int kRainbow = 2000126;
    static constexpr int kSword = 2000208;

    static void ApplyCarriedItemEffects(Player& player);
    // The run cycle's footstep event: one step for the egg being hatched.
    static void FootStep(Player& player);
    // One egg of the id leaves the carried list and its hatched form (id + 1) comes
    // in. False, with nothing added, when no such egg was carried to take.
    static bool HatchEgg(int id);
};
