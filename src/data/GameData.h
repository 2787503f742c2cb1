#pragma once
// The player's progress in memory. Every record the save file holds lives here;
// each field is named after the key that stores it.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/CharacterInfo.h"
#include "data/ChessRecord.h"
#include "data/ItemRecord.h"
#include "data/LevelInfo.h"
#include "data/OilMarketInfo.h"
#include "data/RecipeInfo.h"
#include "data/WantInfo.h"
#include "engine/math/Vector.h"
#include "engine/platform/DateTime.h"

using OilDealEntry = std::array<std::string, 4>;  // file time, amount, cost, profit

struct GameData {
    static constexpr size_t kMaxOilDeals = 11;

    int CurPlayerIndex = 0;  // id of the current character
    std::map<int, LevelInfo> Levels;
    std::map<int, CharacterInfo> Characters;
    std::vector<ItemRecord> PackageItems;  // the backpack
    std::vector<ItemRecord> SelfItems;     // the carried items
    std::vector<ItemRecord> StoreItems;    // count = stock, -1 unlimited
    std::vector<ItemRecord> CraftItems;    // what the cola machine can make; never saved
    std::vector<ItemRecord> CreatItemParts;
    std::vector<RecipeInfo> Recipes;
    OilMarketInfo Oil;
    std::vector<OilDealEntry> OilDeal;  // oldest first
    std::map<int, int> HatchSteps;
    std::vector<int> Pets;
    std::vector<int> NewCompletedTask;
    ChessRecord Chess;
    eng::DateTime LastMoodTime = eng::DateTime::MinValue();
    WantInfo Want = WantInfo::EmptyWant();
    // The player's chosen hair colour, saved under "PlayerColor".
    eng::Color PlayerColor{54.0f / 255.0f, 163.0f / 255.0f, 1.0f, 1.0f};

    static GameData& Get();
    // Back to the state of a fresh process (for tests).
    static void Reset();

    // Back to an empty game. Owned pets and chess statistics stay.
    void ResetAll();
    // Appends a settled oil round, first dropping the oldest entries so that at
    // most 11 remain.
    void AddOilDeal(eng::DateTime time, int amount, int cost, int profit);
    // The current character; when CurPlayerIndex names none, the first character
    // (CurPlayerIndex moves to it, with a log line). Null without characters.
    CharacterInfo* CurrentCharacter();
};
