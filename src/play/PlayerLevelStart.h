#pragma once
// The player's level start: the energy bar from the character, the can's look
// from the carried cola, the drink intro (skipped by a fast start), the level's
// guide the first time, the level's can, then control. And the energy drain:
// one unit per second of play, until the controller's energy-exhausted
// handling takes over. The routines run on the player.
#include <string>
#include <vector>

#include "data/ItemRecord.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class Player;

class PlayerLevelStart {
public:
    static void StartDrink(Player& player);
    // The practice course's start: no drink, no energy drain.
    static void StartNoDrink(Player& player);
    static void StartResumeControl(Player& player);
    static void StartEnergyUse(Player& player);
    // The drink animation's event: the cola's energy, and its sound.
    static void AddEnergyFromCoke(Player& player);
    static void DrinkCola(Player& player);
    // Uses up the first carried cola and the first coin-bonus item.
    static void ConsumeCarriedItems(Player& player);

    // The look of the can: by the first carried cola's brand and grade.
    static std::string CanTextureKey(const std::vector<ItemRecord>& carried, bool freePlay);
    // One frame of the drain: dt less energy while in control; at 0 control ends,
    // once, and the controller's energy-exhausted handling takes over.
    static void DrainEnergy(Player& player, float dt);

private:
    static eng::Routine LevelStartDrink(Player& player);
    static eng::Routine LevelStartNoDrink(Player& player);
    static eng::Routine WaitResumeControl(Player& player);
    static eng::Routine EnergyUse(Player& player);
    static eng::Routine LoadCanTexture(Player& player, std::string key);
    static eng::Routine CloseLoadingScreen();
    static eng::Routine SpawnLevelCan(Player& player);
    static eng::Routine SpawnDrinkCan(Player& player);
    static void ShowLevelGuide(Player& player);
    static eng::Routine WatchLevelGuide(eng::Ref<eng::GameObject> guide, int level, bool simple);
};
