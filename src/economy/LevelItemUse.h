#pragma once
// Using carried items inside a level through the play screen's item row: hot
// water and the two pills end bad moods, the bomb blasts the can away, the trap
// holds it where it is. Every use takes one piece (unlimited entries stay) and
// locks its slot for the cooldown; a click that cannot be served is ignored.
#include <optional>

#include "engine/core/GameObject.h"

class GameControl;
struct ItemRecord;

class LevelItemUse {
public:
    static constexpr float kReach = 20;      // the can must be nearer than this to the player
    static constexpr float kBombHurt = 1.5f;  // a bomb this near the player costs a heart
    static constexpr float kTrapRay = 2;     // how far down the trap looks for ground

    explicit LevelItemUse(GameControl& gc) : gc_(gc) {}

    // The handler of a slot of the row ("SelfItemBtnRoot/<slot>").
    void OnSelfItemBtnClick(int slot);
    // Applies the item and takes one piece from the carried list; returns the
    // entry's count after that (-1 unlimited, 0 gone).
    int UseItemInLevel(const ItemRecord& item);

    // The trap set down last, or none; one trap stands in a level at a time.
    eng::Ref<eng::GameObject> activeTrap;

    // ---- the rules, free of the scene ----
    // How far below the can the trap is set: 0.5 without ground within 0.5, else
    // the ground's distance, at least 0.2.
    static float TrapDrop(std::optional<float> groundDistance);
    static bool BombHurtsPlayer(float playerToCan) { return playerToCan < kBombHurt; }

private:
    void DrinkHotWater();
    void Bomb();
    void Trap();
    void Pill(int id);
    // The can when it is there, active and within reach of the player.
    eng::GameObject* CanInReach() const;

    GameControl& gc_;
};
