#pragma once
// Colas are not listed one by one: their names and values come from the digits of the id.
#include <string>

#include "data/ItemRecord.h"

struct Cola {
    // Brand, grade, sugar, flavour, iced, then "可乐": the full name.
    static std::string ColaName(int id);
    // Flavour, sugar, prize, iced, then "可乐": the short name.
    static std::string ColaKindName(int id);
    static std::string ColaNameOf(const ItemRecord& item) { return ColaName(item.Id); }
    static std::string ColaKindNameOf(const ItemRecord& item) { return ColaKindName(item.Id); }
    // Needs the record's energy and growth set.
    static std::string ColaDescription(const ItemRecord& item);
    static int ColaIconId(int id);
    // The parts a cola of the default craft list is made of: the same cola with
    // normal sugar and no flavour, and one sugar.
    static CraftPartList DefaultCraftParts(int colaId);
    // Fills every factory field of a cola record.
    static void Fill(ItemRecord& item);
};
