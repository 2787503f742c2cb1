#pragma once
// Adding items to a list of item records, merging by id. Backpack, store and
// craft list all add this way; a count of -1 means "unlimited" and stays so.
#include <vector>

#include "data/ItemRecord.h"

struct ItemList {
    // Appends a copy of the item with the given count (unless its own count is -1),
    // or, when the list holds the id already, adds count to that entry (unless it
    // is -1). Sums clamp to the int range. Returns the entry that holds the item.
    static ItemRecord& AddMerged(std::vector<ItemRecord>& list, const ItemRecord& item, int count);
    static ItemRecord* Find(std::vector<ItemRecord>& list, int id);
};
