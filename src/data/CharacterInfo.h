#pragma once
// A playable character and its progress.
#include <string>

#include "data/Mood.h"

struct CharacterInfo {
    int Id = 0;
    std::string Name;  // never stored; rebuilt by CharacterName
    int Coins = 0;
    int Hearts = 0;
    int ExtraHearts = 0;
    int Growth = 0;
    int NeededGrowth = 0;  // total growth at which the next heart comes
    int MaxEnergy = 0;     // energy of the carried colas
    int Mood = static_cast<int>(::Mood::Normal);

    static std::string CharacterName(int id);
    // The character a new game begins with: id 0, one heart, no coins.
    static CharacterInfo Starter();
    // (hearts - 1)^2 * 1000 + 1000, clamped to the int range.
    static int HeartGrowthNeeded(int hearts);
};
