#pragma once
// The items with fixed ids (everything but colas and level reward packs).
#include "data/ItemRecord.h"

struct ItemTable {
    // Fills the record of item.Id; ids not in the table become the unknown item,
    // and give false.
    static bool Fill(ItemRecord& item);
};
