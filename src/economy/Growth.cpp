/*
 * Derives hearts from growth and maximum energy from the carried colas, writing both into the
 * current character. UpdateHearts runs RecomputeMaxEnergy before it saves, so one save holds both
 * results.
 */
#include "economy/Growth.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/ItemId.h"
#include "data/SaveLoadManager.h"
#include "economy/Backpack.h"
#include "engine/core/Log.h"
#include "machine/Tasks.h"

using eng::Log;

namespace {
void SavePlayerData() {
    if (auto* save = SaveLoadManager::Instance()) save->SavePlayerData();
}
}  // namespace

int Growth::NeededGrowth(const CharacterInfo& character) { return CharacterInfo::HeartGrowthNeeded(character.Hearts); }

void Growth::UpdateHearts() {
    CharacterInfo* c = GameData::Get().CurrentCharacter();
    if (!c) return;
    c->NeededGrowth = NeededGrowth(*c);
    // The threshold depends on the hearts held, so it is worked out again after each one; a large
    // gain can add several hearts in one call.
    while (c->Hearts < heartCount && c->Growth >= c->NeededGrowth) {
        ++c->Hearts;
        c->NeededGrowth = NeededGrowth(*c);
        Log::Info("加 1 心");
    }
    c->Hearts = std::min(c->Hearts, heartCount);
    RecomputeMaxEnergy();
    SavePlayerData();
    const int hearts = c->Hearts;
    // The thresholds add up: 8 hearts report tasks 28 and 29.
    if (hearts > 3) tasks_.CheckTasks(28);
    if (hearts > 7) tasks_.CheckTasks(29);
    if (hearts > 12) tasks_.CheckTasks(30);
}

void Growth::RecomputeMaxEnergy() {
    Log::Info("----------重新计算能量值------------");
    CharacterInfo* c = GameData::Get().CurrentCharacter();
    if (!c) return;
    const int before = c->MaxEnergy;
    // Starts from zero because each carried cola adds its share to this field.
    c->MaxEnergy = 0;
    for (const ItemRecord& item : GameData::Get().SelfItems)
        if (ItemId::IsCola(item.Id)) backpack_.ApplyCarriedEnergy(item);
    if (c->MaxEnergy != before) {
        Log::Error("MaxEnergy 出现错误，已纠正");
        SavePlayerData();
    }
}
