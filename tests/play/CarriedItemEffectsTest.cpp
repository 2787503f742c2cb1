// What carried items do for the player in a level: the sword's extra hearts and
// the egg that hatches from footsteps.
#include "LevelFixture.h"

#include "data/GameSettings.h"
#include "economy/Backpack.h"
#include "engine/core/Log.h"
#include "play/CarriedItemEffects.h"

namespace {

// The base SetUp comes first because it makes the world in which the controller and the floor are
// then created. The tests read results from the carried list in GameData as well as from the
// player, since the effects change both.
class CarriedItemEffectsTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        MakeController(1);
        Floor();
    }
    static bool Carries(int id) {
        // An entry whose Count is 0 reads as not carried, so the check holds whether a used-up
        // item is removed or left at zero.
        for (const ItemRecord& r : GameData::Get().SelfItems)
            if (r.Id == id && r.Count > 0) return true;
        return false;
    }
};

TEST_F(CarriedItemEffectsTest, TheSwordGivesThreeExtraHearts) {
    gc->backpack().AddToCarriedById(CarriedItemEffects::kSword, 1);
    SpawnPlayer();
    world->RunFrames(1);
    EXPECT_EQ(GameData::Get().CurrentCharacter()->ExtraHearts, 3);
    EXPECT_EQ(player->ExtraHearts, 3);
    EXPECT_EQ(player->MaxHearts, player->Hearts + 3);
}

TEST_F(CarriedItemEffectsTest, AnEggHatchesAfterItsStepsIntoTheCarriedList) {
    constexpr int egg = 2000011;
    gc->backpack().AddToCarriedById(egg, 1);
    SpawnPlayer();
    world->RunFrames(1);
    EXPECT_EQ(player->hatchingEggId, egg);
    EXPECT_TRUE(eng::Log::Contains("本次孵化：2000011"));
    EXPECT_EQ(GameData::Get().HatchSteps.at(egg), 0);

    // Starting at 1 makes EggHatchSteps - 1 calls. The log then shows 1499, so the limit is 1500
    // and one step is still owing.
    for (int i = 1; i < GameSettings::EggHatchSteps; ++i) CarriedItemEffects::FootStep(*player);
    EXPECT_EQ(GameData::Get().HatchSteps.at(egg), GameSettings::EggHatchSteps - 1);
    EXPECT_TRUE(eng::Log::Contains("步数：2000011|1499"));
    EXPECT_TRUE(Carries(egg));

    CarriedItemEffects::FootStep(*player);
    EXPECT_FALSE(Carries(egg));
    EXPECT_TRUE(Carries(egg + 1)) << "hatched into the carried list, which has room";
    // The step count is erased on hatching, not set to 0.
    EXPECT_EQ(GameData::Get().HatchSteps.count(egg), 0u);
    EXPECT_EQ(player->hatchingEggId, 0);
    EXPECT_TRUE(eng::Log::Contains("孵化：2000011"));
    CarriedItemEffects::FootStep(*player);  // nothing hatches any more
}

TEST_F(CarriedItemEffectsTest, AnEggNoLongerCarriedHatchesNothingAndKeepsItsSteps) {
    constexpr int egg = 2000011;
    gc->backpack().AddToCarriedById(egg, 1);
    SpawnPlayer();
    world->RunFrames(1);
    // Emptying the list after the first frame leaves hatchingEggId set with no egg behind it. The
    // next step still raises the count to the limit, but nothing hatches.
    GameData::Get().SelfItems.clear();
    GameData::Get().HatchSteps[egg] = GameSettings::EggHatchSteps - 1;
    const size_t backpack = GameData::Get().PackageItems.size();
    CarriedItemEffects::FootStep(*player);
    EXPECT_FALSE(Carries(egg + 1));
    EXPECT_EQ(GameData::Get().PackageItems.size(), backpack) << "nor into the backpack";
    EXPECT_EQ(GameData::Get().HatchSteps.at(egg), GameSettings::EggHatchSteps);
    EXPECT_EQ(player->hatchingEggId, 0);
}

}  // namespace
