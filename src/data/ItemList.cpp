/*
 * Looks up records by a linear search on the id and merges additions into the first match, so a
 * list filled only through AddMerged holds each id once.
 */
#include "data/ItemList.h"

#include "engine/math/Saturate.h"

ItemRecord* ItemList::Find(std::vector<ItemRecord>& list, int id) {
    for (auto& item : list)
        if (item.Id == id) return &item;
    return nullptr;
}

ItemRecord& ItemList::AddMerged(std::vector<ItemRecord>& list, const ItemRecord& item, int count) {
    if (ItemRecord* existing = Find(list, item.Id)) {
        if (existing->Count != -1) existing->Count = eng::AddClamped(existing->Count, count);
        return *existing;
    }
    ItemRecord copy = item.Clone();
    if (copy.Count != -1) copy.Count = count;
    list.push_back(std::move(copy));
    // The reference points into the vector, so a later addition that reallocates it leaves the
    // reference dangling.
    return list.back();
}
