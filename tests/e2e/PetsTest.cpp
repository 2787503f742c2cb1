// The pets beside the character in the backpack: adopted through a hatched
// egg, loaded once per place however often they are shown, and a missing
// model that leaves the backpack working.
#include "core/HubModels.h"
#include "engine/ui/RichText.h"
#include "machine/Pets.h"
#include "support/GameFixture.h"
#include "support/TempAssets.h"

namespace {

class PetsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        GameSettings::Get().FirstGuide.MoodTipsShown = 1;
    }
    eng::Transform* Root() { return gc().hubModels().packageModles->transform().Find("PetsRoot"); }
    int ModelsAt(const char* place) { return Root()->Find(place)->childCount(); }
    std::string Answer() {
        const std::string text = TipsText();
        EXPECT_TRUE(Click("ConfirmBtn"));
        return text;
    }
};

TEST_F(PetsTest, AnAdoptedPetAppearsOnceHoweverOftenThePetsAreShown) {
    gc().pets().ShowPets();
    EXPECT_FALSE(Root()->gameObject().activeSelf()) << "no pet, no pets root";

    EXPECT_EQ(Pets::PetNumber(2000014), 1);
    EXPECT_EQ(Pets::PetNumber(2000013), 1);
    EXPECT_TRUE(gc().pets().AdoptPet(2000014));
    gc().pets().ShowPets();  // again while the model is still loading
    Run(0.2f);
    EXPECT_EQ(Answer(), "获得宠物 1 个！");
    EXPECT_TRUE(Root()->gameObject().activeSelf());
    EXPECT_EQ(GameData::Get().Pets, std::vector<int>{1});
    EXPECT_EQ(ModelsAt("LittleCanFriendRoot"), 1);
    EXPECT_EQ(ModelsAt("LittlePlayerRoot"), 0);

    gc().pets().AdoptPet(2000012);
    Run(0.2f);
    Answer();
    gc().pets().ShowPets();
    gc().pets().ShowPets();
    Run(0.2f);
    EXPECT_EQ(ModelsAt("LittleCanFriendRoot"), 1);
    EXPECT_EQ(ModelsAt("LittlePlayerRoot"), 1);
    // A model that arrives for a place already filled goes away.
    auto* late = eng::GameObject::Create("LittlePlayer", Root()->Find("LittlePlayerRoot"));
    gc().pets().OnPetModelLoaded(0, late);
    Run(0.1f);
    EXPECT_EQ(ModelsAt("LittlePlayerRoot"), 1);

    // After a restart the backpack's opening brings them back.
    Restart();
    GameSettings::Get().FirstGuide.MoodTipsShown = 1;
    ASSERT_TRUE(Click("PackageBtn"));
    EXPECT_EQ(ModelsAt("LittleCanFriendRoot"), 1);
    EXPECT_EQ(ModelsAt("LittlePlayerRoot"), 1);
}

TEST_F(PetsTest, AnOwnedPetIsNotAdoptedAgainButStillCountsForTheTask) {
    GameData::Get().Pets = {0};
    EXPECT_FALSE(gc().pets().AdoptPet(2000011)) << "an unhatched egg adopts nothing";
    EXPECT_TRUE(gc().pets().AdoptPet(2000012));
    Run(0.2f);
    EXPECT_EQ(Answer(), "你已经有这个宠物了！");
    EXPECT_EQ(GameData::Get().Pets, std::vector<int>{0});
    EXPECT_EQ(GameData::Get().NewCompletedTask, std::vector<int>{12});
}

TEST_F(PetsTest, AMissingModelIsNamedAndTheBackpackStillOpens) {
    GameData::Get().Pets = {0, 0, 7};  // a repeated and an unknown number
    testsupport::TempAssets empty;
    ASSERT_TRUE(Click("PackageBtn"));
    EXPECT_TRUE(Active("PackagePanel"));
    EXPECT_TRUE(eng::Log::Contains("LittlePlayer"));
    EXPECT_EQ(ModelsAt("LittlePlayerRoot"), 0);
    EXPECT_EQ(ModelsAt("LittleCanFriendRoot"), 0);
}

}  // namespace
