#pragma once
// The two item lists of the game data: the backpack (no limit) and the carried
// items (at most five kinds, at most one kind of cola). Every change to them
// goes through here. The lists change in memory only; callers save them.
#include <vector>

#include "data/ItemRecord.h"

class Tasks;

class Backpack {
public:
    static constexpr int maxSelfItemCount = 5;

    explicit Backpack(Tasks& tasks) : tasks_(tasks) {}

    bool BackpackContains(int id) const;
    bool CarriedContains(int id) const;
    ItemRecord* FindInBackpack(int id);

    // Adds count pieces, merging by id; an unlimited entry stays unlimited. With
    // copyFirst clear the caller's record takes the count, as the old game did.
    void AddToBackpack(ItemRecord& item, int count, bool copyFirst);
    void AddToBackpackById(int id, int count);
    // Takes count pieces of the entry with the item's id and returns what is left
    // of it: -1 for an unlimited entry (untouched unless zeroUnlimited), the
    // item's own count when the id is not held.
    int RemoveFromBackpack(const ItemRecord& item, int count, bool zeroUnlimited);

    // Adds a copy within the carry limit and returns the pieces added (0 when full).
    int AddToCarried(const ItemRecord& item, int count);
    int AddToCarriedById(int id, int count);
    int RemoveFromCarried(const ItemRecord& item, int count, bool zeroUnlimited);

    // The current character's maximum energy follows the colas carried.
    void ApplyCarriedEnergy(const ItemRecord& item);
    void RemoveCarriedEnergy(const ItemRecord& item);

    // Cleans both lists, flips the direction and sorts both by id; saves the backpack.
    void SortItems();
    // Drops entries whose count is 0 from both lists, keeping the order.
    void CleanEmptyEntries();

private:
    int RemoveFrom(std::vector<ItemRecord>& list, const ItemRecord& item, int count, bool zeroUnlimited);
    void CheckFruitTasks();

    Tasks& tasks_;
    bool sortAscending_ = false;
};
