// Every item the game knows has a preview model for its picture, with its camera first.
#include <gtest/gtest.h>

#include "data/ItemId.h"
#include "data/ItemRecord.h"
#include "engine/assets/Assets.h"
#include "engine/core/World.h"

namespace {

// Walks whole id ranges and lets the item data decide which ids are real, so a newly added item in
// these ranges is checked without changing the test.
TEST(PreviewModelsTest, EveryKnownItemHasAModelWithItsCameraFirst) {
    eng::World world;
    std::vector<int> ids;
    for (int id = 2000000; id <= 2001100; ++id) ids.push_back(id);
    for (int id = 3000000; id <= 3100010; ++id) ids.push_back(id);
    for (int id = 4000000; id <= 4000200; ++id) ids.push_back(id);
    for (int level = 0; level <= 15; ++level) ids.push_back(ItemId::LevelRewardPackId(level));
    // Nine colas stand for the family, one for each brand and grade; the other digits stay fixed.
    for (int brand = 0; brand <= 2; ++brand)
        for (int grade = 0; grade <= 2; ++grade) ids.push_back(ItemId::MakeColaId(brand, 1, 2, 9, grade, 1));
    int checked = 0;
    for (int id : ids) {
        // Colas and level packs pass by their id form alone; other ids must be known records.
        if (!ItemId::IsCola(id) && !ItemId::IsLevelRewardPack(id) && !ItemRecord::IsKnownId(id)) continue;
        const int sprite = ItemRecord::CreateItem(id, 1).IconId;
        const std::string key = "ShowItem/ShowItem_" + std::to_string(sprite);
        ASSERT_TRUE(world.assets().Exists("templates", key)) << id << " " << key;
        const auto json = eng::Assets::ReadJsonFile(world.assets().root() / "templates" / (key + ".json"));
        // Stops the test before the next line indexes into a missing or short list of children.
        ASSERT_TRUE(json && (*json)["children"].size() >= 2) << key;
        EXPECT_EQ((*json)["children"][0]["components"][0]["type"], "Camera") << key;
        ++checked;
    }
    // Guards against a filter that skips nearly everything and lets the loop pass unchecked.
    EXPECT_GT(checked, 60);
    EXPECT_TRUE(world.assets().Exists("data", "ShowItem/ShowItemRT"));
}

}  // namespace
