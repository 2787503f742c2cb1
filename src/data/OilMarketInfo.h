#pragma once
// The oil trading state of the current six-hour round.
#include <array>
#include <vector>

#include "engine/platform/DateTime.h"

struct OilMarketInfo {
    std::vector<int> Prices;  // one per hour of the round so far, at most 6
    int Holding = 0;          // units bought this round and not yet sold
    std::array<int, 6> BoughtPerSlot{};
    int Cost = 0;
    int Sold = 0;
    int Profit = 0;
    int Balance = 0;  // proceeds not yet taken; below 0 a debt

    // Shared by all records and saved with the record.
    inline static int ReservedOilInt = 0;
    inline static int RulesSeen = 0;
    inline static eng::DateTime RoundTime;  // whole hour of the last price update

    // Puts the shared values back to their start-up state (for tests).
    static void ResetShared() {
        ReservedOilInt = 0;
        RulesSeen = 0;
        RoundTime = eng::DateTime::MinValue();
    }
};
