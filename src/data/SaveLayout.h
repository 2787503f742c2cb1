#pragma once
// How records are flattened into int arrays in the save file, and rebuilt.
// Readers refuse arrays shorter than their layout instead of reading past them.
#include <optional>
#include <vector>

#include "data/CharacterInfo.h"
#include "data/ChessRecord.h"
#include "data/ItemRecord.h"
#include "data/LevelInfo.h"
#include "data/OilMarketInfo.h"
#include "data/WantInfo.h"
#include "engine/storage/SaveValue.h"

struct SaveLayout {
    static constexpr size_t kCharacterSize = 8;
    static constexpr size_t kLevelSize = 9;
    static constexpr size_t kLevelMinSize = 3;
    static constexpr size_t kItemSize = 2;
    static constexpr size_t kWantSize = 9;
    static constexpr size_t kChessSize = 4;

    // [Id, Coins, Hearts, ExtraHearts, Growth, NeededGrowth, MaxEnergy, Mood]
    static std::vector<int> Character(const CharacterInfo& c);
    static std::optional<CharacterInfo> ReadCharacter(const std::vector<int>& a);

    // [Id, BestGrade, Unlocked, Passed, ClearCount,
    //  SimpleBestGrade, SimpleUnlocked, SimplePassed, SimpleClearCount]
    static std::vector<int> Level(const LevelInfo& l);
    // Sets the fields the array holds (at least id, grade and unlock flag).
    static bool ReadLevel(const std::vector<int>& a, LevelInfo& level);

    // [id, count]
    static std::vector<int> Item(const ItemRecord& item);
    // Rebuilt by the item factory, the count clamped to MaxCount when that is above 0.
    static std::optional<ItemRecord> ReadItem(const std::vector<int>& a);

    // Five arrays: round time (y, m, d, h); reserved and rules seen; prices;
    // bought per slot; holding, sold, cost, profit, balance.
    struct Oil {
        OilMarketInfo Info;
        int ReservedOilInt = 0;
        int RulesSeen = 0;
        eng::DateTime RoundTime;
    };
    static eng::IntArrayList OilArrays(const OilMarketInfo& oil);
    static std::optional<Oil> ReadOil(const eng::IntArrayList& arrays);

    // [kind, start day, hour, minute, deadline day, hour, minute, item id, done]
    static std::vector<int> Want(const WantInfo& w);
    // Only the day of the month is stored: the start goes on the latest date up to
    // today with its day, the deadline on the first date from the start on with
    // its day. A start later than now (the clock went back) becomes now, with the
    // deadline ten minutes on.
    static std::optional<WantInfo> ReadWant(const std::vector<int>& a, eng::DateTime now);

    static std::vector<int> Chess(const ChessRecord& c);
    static std::optional<ChessRecord> ReadChess(const std::vector<int>& a);
};
