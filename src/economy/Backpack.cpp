/*
 * Adds, removes and sorts the records of the two lists, matching them by id. A count of -1 means
 * unlimited, and 0 marks an entry for CleanEmptyEntries to drop. Additions merge through
 * ItemList::AddMerged and removals share RemoveFrom. Backpack additions also check the fruit
 * tasks, while carried kinds raise and lower the character's maximum energy as they come and go.
 */
#include "economy/Backpack.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/ItemId.h"
#include "data/ItemList.h"
#include "data/SaveLoadManager.h"
#include "engine/core/Log.h"
#include "machine/Tasks.h"
#include "ui/UIManager.h"

using eng::Log;

namespace {

std::vector<ItemRecord>& Pack() { return GameData::Get().PackageItems; }
std::vector<ItemRecord>& Carried() { return GameData::Get().SelfItems; }

bool Holds(const std::vector<ItemRecord>& list, int id) {
    return std::any_of(list.begin(), list.end(), [id](const ItemRecord& i) { return i.Id == id; });
}

std::string Line(const char* what, const ItemRecord& item, int count) {
    return what + item.Name + " | " + std::to_string(count);
}

}  // namespace

bool Backpack::BackpackContains(int id) const { return Holds(Pack(), id); }
bool Backpack::CarriedContains(int id) const { return Holds(Carried(), id); }
ItemRecord* Backpack::FindInBackpack(int id) { return ItemList::Find(Pack(), id); }

void Backpack::AddToBackpack(ItemRecord& item, int count, bool copyFirst) {
    ItemRecord copy;
    if (copyFirst) copy = item.Clone();
    ItemRecord& worked = copyFirst ? copy : item;
    // An unlimited record has to keep its -1; writing 3 here would turn it into a stack of three.
    if (worked.Count != -1) worked.Count = count;
    ItemList::AddMerged(Pack(), worked, count);
    Log::Info(Line("背包物品添加：", worked, count));
    CheckFruitTasks();
}

void Backpack::AddToBackpackById(int id, int count) {
    ItemRecord item = ItemRecord::CreateItem(id, 1);
    AddToBackpack(item, count, false);
}

void Backpack::CheckFruitTasks() {
    int kinds = 0, atLeast20 = 0, atLeast50 = 0;
    for (const auto& entry : Pack()) {
        if (!ItemId::IsFruit(entry.Id)) continue;
        ++kinds;
        if (entry.Count >= 20) ++atLeast20;
        if (entry.Count >= 50) ++atLeast50;
    }
    // More than 8 means at least nine kinds. Nine fruits with 20 pieces each reach the checks for
    // 22 and 44 but not the one for 32.
    if (kinds > 8) tasks_.CheckTasks(22);
    if (atLeast20 > 8) tasks_.CheckTasks(44);
    if (atLeast50 > 8) tasks_.CheckTasks(32);
}

// Taking 8 from an entry of 5 leaves 0, and a negative count takes nothing.
int Backpack::RemoveFrom(std::vector<ItemRecord>& list, const ItemRecord& item, int count, bool zeroUnlimited) {
    int remaining = item.Count;
    if (ItemRecord* entry = ItemList::Find(list, item.Id)) {
        if (entry->Count == -1) {
            // Zero lets the caller's CleanEmptyEntries drop the entry, so an unlimited stack goes
            // as a whole.
            if (zeroUnlimited) entry->Count = 0;
            remaining = entry->Count;
        } else {
            // Never below 0: a negative count would read as unlimited.
            entry->Count = std::max(0, entry->Count - std::max(0, count));
            remaining = entry->Count;
        }
    }
    return remaining;
}

// The item is read again for the log after the clean-up, so it must be a copy and not a reference
// into the list.
int Backpack::RemoveFromBackpack(const ItemRecord& item, int count, bool zeroUnlimited) {
    int remaining = RemoveFrom(Pack(), item, count, zeroUnlimited);
    CleanEmptyEntries();
    Log::Info(Line("背包物品移除：", item, count));
    return remaining;
}

int Backpack::RemoveFromCarried(const ItemRecord& item, int count, bool zeroUnlimited) {
    // Noted before the removal: for an id that is not held RemoveFrom returns the item's own
    // count, and a 0 there must not lower the energy.
    bool held = CarriedContains(item.Id);
    int remaining = RemoveFrom(Carried(), item, count, zeroUnlimited);
    if (held && remaining == 0) RemoveCarriedEnergy(item);
    CleanEmptyEntries();
    Log::Info(Line("随身物品移除：", item, count));
    return remaining;
}

int Backpack::AddToCarried(const ItemRecord& item, int count) {
    // The limit counts kinds: more of a kind already carried always fits.
    const bool held = CarriedContains(item.Id);
    if (!held && static_cast<int>(Carried().size()) >= maxSelfItemCount) {
        if (auto* ui = UIManager::Instance()) ui->ShowTips("携带物品已达上限！");
        return 0;
    }
    ItemList::AddMerged(Carried(), item, count);
    // Energy counts once per kind, not per piece, matching RemoveFromCarried, which takes it off
    // when the last piece goes. Three pieces with Energy 10 add 10.
    if (!held) ApplyCarriedEnergy(item);
    Log::Info(Line("随身物品添加：", item, count));
    return count;
}

int Backpack::AddToCarriedById(int id, int count) { return AddToCarried(ItemRecord::CreateItem(id, count), count); }

void Backpack::ApplyCarriedEnergy(const ItemRecord& item) {
    if (item.Energy == 0) return;
    if (CharacterInfo* c = GameData::Get().CurrentCharacter()) c->MaxEnergy += item.Energy;
}

void Backpack::RemoveCarriedEnergy(const ItemRecord& item) {
    if (item.Energy == 0) return;
    if (CharacterInfo* c = GameData::Get().CurrentCharacter()) c->MaxEnergy -= item.Energy;
}

// Does not adjust the energy; RemoveFromCarried does that before calling here.
void Backpack::CleanEmptyEntries() {
    auto empty = [](const ItemRecord& i) { return i.Count == 0; };
    std::erase_if(Pack(), empty);
    std::erase_if(Carried(), empty);
}

void Backpack::SortItems() {
    CleanEmptyEntries();
    // Starts as false and flips before use, so the first sort is ascending.
    sortAscending_ = !sortAscending_;
    auto byId = [this](const ItemRecord& a, const ItemRecord& b) { return sortAscending_ ? a.Id < b.Id : a.Id > b.Id; };
    std::stable_sort(Pack().begin(), Pack().end(), byId);
    std::stable_sort(Carried().begin(), Carried().end(), byId);
    if (auto* save = SaveLoadManager::Instance()) save->SavePackageItems();
}
