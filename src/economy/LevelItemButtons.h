#pragma once
// The row of carried-item buttons on the play screen: what each slot shows and
// the cooldown of each slot after a use.
#include <array>

class LevelItemButtons {
public:
    static constexpr int kSlots = 5;
    std::array<float, kSlots> itemCooldowns{};  // seconds left per slot
    float itemCooldownTime = 1.0f;

    void ResetLevelItemCooldowns();
    // Slot i shows carried entry i: icon, count or the endless mark, and the
    // mark of an item that cannot be used in a level; empty slots show nothing.
    void RefreshCarriedItemButtons();
    // Every frame of play: the fill of each cooldown picture, then the time off.
    void TickCooldowns(float deltaTime);
};
