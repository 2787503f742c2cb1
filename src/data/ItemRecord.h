#pragma once
// One kind of item with a count. Only the id and the count are ever stored;
// everything else is rebuilt from the id by CreateItem.
#include <memory>
#include <string>
#include <vector>

struct ItemPart {
    int ItemId = 0;
    int Count = 0;
    bool operator==(const ItemPart&) const = default;
};
using CraftPartList = std::vector<ItemPart>;

struct ItemRecord {
    int Id = 0;
    int Count = 0;
    std::string Name;      // short name for lists and detail panels
    std::string FullName;  // for reward messages; also the key when distinct items are collected
    std::string Description;
    int NoCarry = 0;
    int NoUse = 0;
    int NoLevelUse = 1;
    int NoDrop = 0;
    int Price = 0;
    int Growth = 0;
    int Energy = 0;
    // Shared between a record and its clones, as the crafting code expects.
    std::shared_ptr<CraftPartList> CraftParts;
    int IconId = 0;
    int MaxCount = -1;     // -1: no limit
    int MaxUseCount = -1;  // -1: no limit

    ItemRecord Clone() const { return *this; }

    static ItemRecord CreateItem(int id, int count);
    // Whether CreateItem knows the id: a cola, a level reward pack or an item of the
    // item table (anything else comes out as the unknown item).
    static bool IsKnownId(int id);
    static ItemRecord CreateCola(int brand, int iced, int sugar, int flavour, int grade, int colour);
};
