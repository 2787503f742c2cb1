/*
 * Loads the machine with parts, returns them and looks at both ends: each entry of CreatItemParts
 * is added to the backpack by item id, and the list is left empty.
 */
#include "MachineFixture.h"
#include "economy/Backpack.h"
#include "machine/MachineMaterials.h"

namespace {

TEST_F(MachineTest, TheMachineEmptiesIntoTheBackpack) {
    Backpack backpack(tasks);
    data().CreatItemParts = {ItemRecord::CreateItem(3000001, 2), ItemRecord::CreateItem(4000001, 1)};
    MachineMaterials(backpack).ReturnMachineMaterials();
    EXPECT_TRUE(data().CreatItemParts.empty());
    EXPECT_EQ(backpack.FindInBackpack(3000001)->Count, 2);
    // The machine held only one of 4000001, so the other one was already in the new game's
    // backpack.
    EXPECT_EQ(backpack.FindInBackpack(4000001)->Count, 2);
    Restart();
    manager->LoadAll();
    EXPECT_TRUE(data().CreatItemParts.empty());
    EXPECT_EQ(data().PackageItems.size(), 2u);
}

TEST_F(MachineTest, AStoredMachineOfMoreThanNineEntriesGoesBackWholeAndAnEmptyEntryAddsNothing) {
    Backpack backpack(tasks);
    data().CreatItemParts.assign(10, ItemRecord::CreateItem(3000001, 1));
    // Ten entries of one merge into a count of 10, while a zero count creates no backpack record,
    // so the lookup gives null.
    data().CreatItemParts.push_back(ItemRecord::CreateItem(3000002, 0));
    MachineMaterials(backpack).ReturnMachineMaterials();
    EXPECT_TRUE(data().CreatItemParts.empty());
    EXPECT_EQ(backpack.FindInBackpack(3000001)->Count, 10);
    EXPECT_EQ(backpack.FindInBackpack(3000002), nullptr);
}

}  // namespace
