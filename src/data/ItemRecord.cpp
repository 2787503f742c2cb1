/*
 * Builds a full item record from an id and a count, choosing the filler by id range: colas, then
 * level reward packs, then the fixed table. The same split decides whether an id is known.
 */
#include "data/ItemRecord.h"

#include "data/Cola.h"
#include "data/ItemId.h"
#include "data/ItemTable.h"

namespace {

bool IsRewardPackId(int id) { return id >= 2200000 && id <= 2299999; }

void FillRewardPack(ItemRecord& item) {
    const int level = ItemId::RewardPackLevel(item.Id);
    item.IconId = 2200000;
    item.Name = "关卡奖励";
    // The level is 0 here, the tutorial, which gets its own wording; 2200007 reads as level 7.
    if (item.Id == 2200000) {
        item.FullName = "教程关卡通关奖励";
        item.Description = "教程关卡通关奖励！\n\n打开看看吧！";
    } else {
        item.FullName = "第 " + std::to_string(level) + " 号关卡奖励";
        item.Description = "第 " + std::to_string(level) + " 号关卡通关奖励。\n\n打开看看吧！";
    }
    item.NoDrop = 1;
    item.NoCarry = 1;
}

}  // namespace

ItemRecord ItemRecord::CreateItem(int id, int count) {
    ItemRecord item;
    // The id must be set before a filler runs, since the fillers work from it.
    item.Id = id;
    item.Count = count;
    if (ItemId::IsCola(id)) Cola::Fill(item);
    else if (IsRewardPackId(id)) FillRewardPack(item);
    else ItemTable::Fill(item);
    return item;
}

bool ItemRecord::IsKnownId(int id) {
    if (ItemId::IsCola(id) || IsRewardPackId(id)) return true;
    // The table answers only by filling a record, so a throwaway one is filled for the sake of the
    // returned flag.
    ItemRecord probe;
    probe.Id = id;
    return ItemTable::Fill(probe);
}

ItemRecord ItemRecord::CreateCola(int brand, int iced, int sugar, int flavour, int grade, int colour) {
    return CreateItem(ItemId::MakeColaId(brand, iced, sugar, flavour, grade, colour), 1);
}
