// The player's level start: the drink, the can, the look of the can, and what
// the start uses up of the carried items.
#include "LevelFixture.h"

#include "data/ItemId.h"
#include "data/ItemList.h"
#include "engine/platform/WallClock.h"
#include "economy/Backpack.h"
#include "engine/assets/JsonRead.h"
#include "engine/render/MeshRenderer.h"
#include "play/CanLook.h"
#include "play/PlayerColorControl.h"
#include "play/PlayerLevelStart.h"

using eng::GameObject;

namespace {

// Every test begins on level 1 with two plain colas carried and Map_1 loaded, but with no player.
// A test sets its mode, difficulty or extra items first and then calls SpawnPlayer, since Started
// reads player and needs one to exist.
class LevelStartTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        MakeController(1);
        // Two colas, so that a count of 1 afterwards tells one cola drunk apart from none (2) and
        // from all (0).
        gc->backpack().AddToCarriedById(kCola, 2);
        LoadLevel("Map_1");
    }
    static constexpr int kCola = 1101000;  // brand, grade 0
    bool Started() { return RunUntil([this] { return player->HasControl; }, 15); }
    // Gives the count of the first record with this id and 0 when there is none, so a result of 0
    // does not tell a missing record from an empty one.
    static int Carried(int id) {
        for (const ItemRecord& r : GameData::Get().SelfItems)
            if (r.Id == id) return r.Count;
        return 0;
    }
};

TEST_F(LevelStartTest, TheDrinkFillsTheEnergyFromTheCharacterThenTheCanAppearsAndControlComes) {
    const int energy = GameData::Get().CurrentCharacter()->MaxEnergy;
    ASSERT_GT(energy, 0);
    SpawnPlayer();
    player->StartLevelStart();
    ASSERT_TRUE(RunUntil([this] { return static_cast<bool>(player->drinkCan); }, 1)) << "the drink prop";
    EXPECT_EQ(player->canTexture, "Texture/CoolCan");
    // Checked while the drink prop is out: the playable can must not exist until the drink is
    // over.
    EXPECT_FALSE(GameControl::curCanObject);
    ASSERT_TRUE(Started());
    EXPECT_EQ(player->ColaEnergy, energy);
    EXPECT_EQ(player->MaxEnergy, energy);
    EXPECT_FLOAT_EQ(player->Energy, energy) << "drunk during the intro, not drained before control";
    EXPECT_TRUE(player->IsLevelRunning);
    EXPECT_EQ(Carried(kCola), 1) << "one cola drunk";
    ASSERT_TRUE(GameControl::curCanObject);
    EXPECT_EQ(GameControl::curCanObject->transform().parent()->gameObject().name(), "ShadowItems");
    // The expected colour is read from the same asset that canTexture names, so a change to the
    // asset's data does not break this test.
    EXPECT_EQ(GameControl::curCanObject->GetComponentInChildren<eng::MeshRenderer>()->color,
              eng::jsonread::Colour(*world->assets().LoadData("Texture/CoolCan"), "color", {}));
    EXPECT_GT(gc->levelStartTime, 0);
    Run(0.5f);
    EXPECT_FALSE(player->drinkCan) << "the prop goes 4 s after the drink in normal mode";
}

TEST_F(LevelStartTest, AFastStartSkipsTheDrinkButStillDrinksAndSpawnsTheCan) {
    // Set before the start runs. The limit of 3 below, against 15 in Started, is what shows that
    // the intro is left out.
    gc->FastStartMood = true;
    SpawnPlayer();
    player->StartLevelStart();
    ASSERT_TRUE(RunUntil([this] { return player->HasControl; }, 3)) << "no intro to wait for";
    EXPECT_FALSE(player->drinkCan);
    EXPECT_GT(player->Energy, 0);
    EXPECT_EQ(Carried(kCola), 1);
    EXPECT_TRUE(GameControl::curCanObject);
}

TEST_F(LevelStartTest, SimpleModeHasNoCanAndTheDrinkPropStaysLonger) {
    GameSettings::Get().LevelDifficulty = 0;
    SpawnPlayer();
    player->StartLevelStart();
    ASSERT_TRUE(Started());
    EXPECT_FALSE(GameControl::curCanObject);
    EXPECT_TRUE(player->drinkCan) << "20 s in simple mode";
}

// The order of adding matters. 2000115 comes first, so it gives the bonus and is queued in
// gameCompleteRemoveList while its count stays 1; 2000110 is neither used nor queued, which the
// list size of 1 shows.
TEST_F(LevelStartTest, TheStartUsesOneColaAndOnlyTheFirstCoinBonusItem) {
    gc->backpack().AddToCarriedById(2000115, 1);
    gc->backpack().AddToCarriedById(2000110, 1);
    SpawnPlayer();
    Run(0.1f);
    PlayerLevelStart::ConsumeCarriedItems(*player);
    EXPECT_EQ(Carried(kCola), 1);
    EXPECT_EQ(Carried(2000115), 1) << "taken only with the level's rewards";
    // ASSERT rather than EXPECT, because the next line indexes the list and must not run on an
    // empty one.
    ASSERT_EQ(gc->gameCompleteRemoveList.size(), 1u);
    EXPECT_EQ(gc->gameCompleteRemoveList[0].Id, 2000115);
    EXPECT_EQ(Carried(2000110), 1) << "only the first bonus item counts";
    EXPECT_DOUBLE_EQ(player->CoinBonus, 0.5);
}

TEST_F(LevelStartTest, TheDrunkColaTakesItsEffectBeforeItsPieceGoes) {
    SpawnPlayer();
    Run(0.1f);
    // Read before the cola is consumed, as drinking raises this same field. The expected value is
    // the old growth plus the Growth of a freshly created cola of the same id.
    const int growth = GameData::Get().CurrentCharacter()->Growth;
    PlayerLevelStart::ConsumeCarriedItems(*player);
    EXPECT_EQ(Carried(kCola), 1);
    EXPECT_EQ(GameData::Get().CurrentCharacter()->Growth, growth + ItemRecord::CreateItem(kCola, 1).Growth);
    // The ring pull lands in PackageItems, not in SelfItems, so Carried would not find it.
    const ItemRecord* ring = ItemList::Find(GameData::Get().PackageItems, 2000001);
    ASSERT_NE(ring, nullptr) << "a plain cola leaves its ring pull in the backpack";
    EXPECT_EQ(ring->Count, 1);
}

TEST_F(LevelStartTest, DrinkingTheWishedColaAtTheStartFulfilsTheWish) {
    // A reference, so the assignments below change the wish held by GameData. The item and times
    // are overwritten after CreateWant, which makes the wish match the carried cola and leaves ten
    // minutes until its deadline.
    WantInfo& want = GameData::Get().Want;
    want = WantInfo::CreateWant(1);
    want.WantedItemId = kCola;
    want.StartTime = eng::WallClock::Now();
    want.DeadlineTime = want.StartTime + eng::TimeSpan::FromMinutes(10);
    ASSERT_EQ(want.IsDone, 0);
    SpawnPlayer();
    Run(0.1f);
    PlayerLevelStart::ConsumeCarriedItems(*player);
    EXPECT_EQ(GameData::Get().Want.IsDone, 1);
    EXPECT_EQ(GameData::Get().CurrentCharacter()->Mood, static_cast<int>(Mood::Happy));
}

// The rows pin the choice of texture key. A non-cola item is passed over, the first of two colas
// wins, and no cola at all gives an empty key. Among the CoolCan, CoolerCan and CoolestCan rows
// the fifth id argument is 0, 1 and 2, while the first argument alone decides nothing: it is 1 for
// both CoolCan and CoolestCan. Free play gives SelfMadeCan even for the id that otherwise gives
// CoolestCan.
TEST(CanLookTest, TheFirstCarriedColaChoosesTheLook) {
    auto carried = [](std::initializer_list<int> ids) {
        std::vector<ItemRecord> list;
        for (int id : ids) list.push_back(ItemRecord::CreateItem(id, 1));
        return list;
    };
    struct Case {
        std::vector<ItemRecord> items;
        bool freePlay;
        std::string key;
    } cases[] = {
        {carried({ItemId::MakeColaId(0, 1, 2, 3, 1, 0)}), false, "Texture/SelfMadeCan"},
        {carried({2000110, ItemId::MakeColaId(1, 0, 1, 0, 0, 0)}), false, "Texture/CoolCan"},
        {carried({ItemId::MakeColaId(2, 0, 1, 0, 1, 0)}), false, "Texture/CoolerCan"},
        {carried({ItemId::MakeColaId(1, 0, 1, 0, 2, 0), ItemId::MakeColaId(0, 0, 1, 0, 0, 0)}), false,
         "Texture/CoolestCan"},
        {carried({2000110}), false, ""},
        {carried({ItemId::MakeColaId(1, 0, 1, 0, 2, 0)}), true, "Texture/SelfMadeCan"},
    };
    for (const Case& c : cases) EXPECT_EQ(PlayerLevelStart::CanTextureKey(c.items, c.freePlay), c.key);
}

// SetColor is called once, after both players exist, and names neither of them; both hair
// renderers must still show the new colour.
TEST_F(LevelStartTest, TheHairColourIsSharedByEveryCopyOfTheModel) {
    Player& a = SpawnPlayer({0, 0, 0});
    Player& b = SpawnPlayer({3, 0, 0});
    const eng::Color red = PlayerColorControl::defaultColor[0];
    PlayerColorControl::SetColor(red);
    for (Player* p : {&a, &b})
        EXPECT_EQ(p->transform().Find("Player/Hair")->gameObject().GetComponent<eng::MeshRenderer>()->color, red);
    // EXPECT_EQ does not end a test, so red is replaced here even when a copy showed the wrong
    // colour.
    PlayerColorControl::SetColor({54.0f / 255, 163.0f / 255, 1, 1});
}

}  // namespace
