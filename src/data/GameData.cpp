/*
 * Holds the progress as one object for the whole process, reached through Get. Reset replaces its
 * contents in place, so references from Get stay valid.
 */
#include "data/GameData.h"

#include "engine/core/Log.h"

GameData& GameData::Get() {
    static GameData data;
    return data;
}

void GameData::Reset() {
    Get() = GameData{};
    OilMarketInfo::ResetShared();
}

void GameData::ResetAll() {
    CurPlayerIndex = 0;
    Levels.clear();
    Characters.clear();
    PackageItems.clear();
    SelfItems.clear();
    StoreItems.clear();
    CraftItems.clear();
    CreatItemParts.clear();
    Recipes.clear();
    Oil = OilMarketInfo{};
    OilDeal.clear();
    HatchSteps.clear();
    NewCompletedTask.clear();
    LastMoodTime = eng::DateTime::MinValue();
    Want = WantInfo::EmptyWant();
}

// Trims to 10 entries before appending: a list of 11 loses one, and an overlong list of 14 loses
// four. The numbers are stored as text in the order of OilDealEntry.
void GameData::AddOilDeal(eng::DateTime time, int amount, int cost, int profit) {
    while (OilDeal.size() >= kMaxOilDeals) OilDeal.erase(OilDeal.begin());
    const int64_t fileTime = time.ToFileTime();  // the UTC moment of the local time
    OilDeal.push_back({std::to_string(fileTime), std::to_string(amount), std::to_string(cost),
                       std::to_string(profit)});
}

// A lookup that can change state: with characters 2 and 5 and an index of 3, the index becomes 2,
// the lowest id. The pointer is valid until that character is removed, as ResetAll does.
CharacterInfo* GameData::CurrentCharacter() {
    if (Characters.empty()) return nullptr;
    auto it = Characters.find(CurPlayerIndex);
    if (it != Characters.end()) return &it->second;
    eng::Log::Warning("当前角色 " + std::to_string(CurPlayerIndex) + " 不存在，改用角色 " +
                      std::to_string(Characters.begin()->first));
    CurPlayerIndex = Characters.begin()->first;
    return &Characters.begin()->second;
}
