// Carried items used in a level through the play screen's item row: a use takes
// one piece and locks the slot for a second, an unlimited entry is never used
// up, the bomb blasts the can and hurts a player standing by it, the trap holds
// the can and is set down on the ground below it; and which moods each cure ends.
#include <optional>

#include "data/ItemList.h"
#include "economy/LevelItemButtons.h"
#include "economy/LevelItemUse.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "machine/CharacterMood.h"
#include "play/CanItem.h"
#include "play/PlayComponents.h"
#include "support/GameFixture.h"
#include "ui/ChildParts.h"

namespace {

constexpr int kHotWater = 2000101;
constexpr int kBomb = 2000102;
constexpr int kTrap = 2000103;
constexpr int kBluePill = 2000401;
constexpr int kRedPill = 2000402;

class LevelItemsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
    }
    // Carries the items (after the cola the level start drinks) and enters level 1.
    void EnterWith(std::initializer_list<std::pair<int, int>> items) {
        CarryCola();
        for (auto [id, count] : items) {
            ItemRecord item = ItemRecord::CreateItem(id, 1);
            item.Count = count;
            GameData::Get().SelfItems.push_back(item);
        }
        SaveLoadManager::Instance()->SaveSelfItems();
        GameSettings::Get().FirstGuide.FirstTipsShown = 1;
        EnterLevelFromMap(1);
        ASSERT_TRUE(WaitForControl());
    }
    static std::vector<ItemRecord>& Carried() { return GameData::Get().SelfItems; }
    static int CarriedCount(int id) {
        const ItemRecord* item = ItemList::Find(Carried(), id);
        return item ? item->Count : 0;
    }
    static int SlotOf(int id) {
        for (size_t i = 0; i < Carried().size(); ++i)
            if (Carried()[i].Id == id) return static_cast<int>(i);
        return -1;
    }
    std::string SlotPath(int slot) {
        std::string path = std::to_string(slot);
        for (const eng::Transform* t = ui().SelfItemBtnRoot.get(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
        return path;
    }
    // A click on the item's slot, as a finger makes it.
    ::testing::AssertionResult Use(int id, float settle = 0.05f) {
        const int slot = SlotOf(id);
        if (slot < 0) return ::testing::AssertionFailure() << id << " is not carried";
        return Click(SlotPath(slot), settle);
    }
    float Cooldown(int slot) { return gc().itemButtons().itemCooldowns[static_cast<size_t>(slot)]; }
    static eng::GameObject& Can() { return *GameControl::curCanObject.get(); }
    static eng::Rigidbody& CanBody() { return *Can().GetComponent<CanItem>()->body.get(); }
    eng::Transform& PlayerT() { return player()->transform(); }
    // The can put down at a place, at rest (and back in play, whatever the level did with it meanwhile).
    void PlaceCan(eng::Vector3 at) {
        Can().SetActive(true);
        CanBody().set_isKinematic(true);
        CanBody().Teleport(at);
        Can().transform().set_position(at);
    }
    // The top of the level ground under a point.
    static float GroundBelow(eng::Vector3 at) {
        const int mask = eng::Layers::Mask(PlayLayers::kGround);
        auto hit = eng::Physics::Raycast(at + eng::Vector3{0, 5, 0}, eng::Vector3::Down(), 50, mask);
        return hit ? hit->point.y : -1000;
    }
};

TEST_F(LevelItemsTest, AUseTakesOnePieceLocksTheSlotForASecondAndTheLastPieceLeavesNoCooldown) {
    EnterWith({{kHotWater, 2}});
    const int slot = SlotOf(kHotWater);
    ASSERT_TRUE(Use(kHotWater));
    EXPECT_EQ(CarriedCount(kHotWater), 1);
    EXPECT_GT(Cooldown(slot), 0.8f);
    EXPECT_GT(ui().selfItemCdImage[static_cast<size_t>(slot)]->fillAmount(), 0.8f);
    ASSERT_TRUE(Use(kHotWater));
    EXPECT_EQ(CarriedCount(kHotWater), 1) << "a second click within the second is ignored";

    Run(1.1f);
    EXPECT_EQ(Cooldown(slot), 0);
    EXPECT_EQ(ui().selfItemCdImage[static_cast<size_t>(slot)]->fillAmount(), 0);
    ASSERT_TRUE(Use(kHotWater, 0.5f));
    EXPECT_EQ(CarriedCount(kHotWater), 0);
    EXPECT_EQ(Cooldown(slot), 0) << "nothing is left to lock";
    EXPECT_FALSE(uichild::Find(eng::GameObject::Find(SlotPath(slot)), "ItemImage")->activeSelf())
        << "the slot empties when the punch ends";
    const auto onDisk = FileOnDisk().Get<eng::IntArrayList>("SelfItems");
    ASSERT_TRUE(onDisk);
    for (const auto& entry : *onDisk) EXPECT_NE(entry[0], kHotWater);
}

TEST_F(LevelItemsTest, AnUnlimitedEntryShowsTheEndlessSignAndIsNeverUsedUp) {
    EnterWith({{kHotWater, -1}});
    const int slot = SlotOf(kHotWater);
    eng::GameObject* slotObject = eng::GameObject::Find(SlotPath(slot));
    EXPECT_TRUE(uichild::Find(slotObject, "EndlessImage")->activeSelf());
    EXPECT_FALSE(uichild::Find(slotObject, "Count")->activeSelf());
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Use(kHotWater));
        EXPECT_EQ(CarriedCount(kHotWater), -1);
        EXPECT_GT(Cooldown(slot), 0.8f);
        Run(1.1f);
    }
}

TEST_F(LevelItemsTest, ASlotThatCannotBeServedIsIgnored) {
    EnterWith({{kHotWater, 2}});
    const auto before = Carried();
    gc().levelItems().OnSelfItemBtnClick(LevelItemButtons::kSlots);  // beyond the five cooldowns
    gc().levelItems().OnSelfItemBtnClick(-1);
    gc().levelItems().OnSelfItemBtnClick(static_cast<int>(Carried().size()));
    EXPECT_EQ(Carried().size(), before.size());
    EXPECT_EQ(CarriedCount(kHotWater), 2);
}

TEST_F(LevelItemsTest, TheBombBlastsTheCanAndHurtsAPlayerStandingByIt) {
    struct Case {
        float distance;
        int heartsLost;
    } cases[] = {{1, 1}, {2, 0}};
    EnterWith({{kBomb, 3}});
    for (const Case& c : cases) {
        Run(1.1f);
        const eng::Vector3 at = PlayerT().position() + PlayerT().forward() * c.distance;
        PlaceCan(at);
        player()->Hearts = 5;  // a lost heart leaves the run going
        const int hearts = player()->Hearts + player()->ExtraHearts;
        ASSERT_TRUE(Use(kBomb, 0));
        EXPECT_FALSE(CanBody().isKinematic());
        EXPECT_FLOAT_EQ(CanBody().velocity().y, 10) << c.distance;
        EXPECT_EQ(hearts - (player()->Hearts + player()->ExtraHearts), c.heartsLost) << c.distance;
    }
}

TEST_F(LevelItemsTest, TheTrapHoldsTheCanAndIsSetDownOnTheGroundBelowIt) {
    struct Case {
        float height;  // of the can's centre over the ground
        float drop;    // of the trap below the can
    } cases[] = {{0.1f, 0.2f}, {0.35f, 0.35f}, {1.0f, 0.5f}, {3.0f, 0.5f}};
    EnterWith({{kTrap, -1}});
    eng::Ref<eng::GameObject> previous;
    const ItemRecord trapItem = Carried()[static_cast<size_t>(SlotOf(kTrap))];
    for (const Case& c : cases) {
        eng::Vector3 at = PlayerT().position() + PlayerT().forward() * 3;
        at.y = GroundBelow(at) + c.height;
        PlaceCan(at);
        // The first through the slot, the others at once, before the level moves on.
        if (!previous) ASSERT_TRUE(Use(kTrap, 0));
        else EXPECT_EQ(gc().levelItems().UseItemInLevel(trapItem), -1);

        EXPECT_TRUE(CanBody().isKinematic());
        eng::GameObject* trap = gc().levelItems().activeTrap.get();
        ASSERT_NE(trap, nullptr);

        EXPECT_NEAR(trap->transform().position().y, at.y - c.drop, 1e-3f) << c.height;
        if (previous) { EXPECT_TRUE(previous.get() == trap || !previous->activeSelf()) << "one trap stands at a time"; }
        previous = trap;
    }
}

TEST_F(LevelItemsTest, EachCureEndsItsOwnMoods) {
    using M = Mood;
    struct Case {
        int item;
        Mood before, after;
    } cases[] = {
        {kHotWater, M::Ill, M::Normal},          {kHotWater, M::Depressive, M::Normal},
        {kHotWater, M::Schizophrenia, M::Normal}, {kHotWater, M::Happy, M::Happy},
        {kBluePill, M::Depressive, M::Normal},    {kBluePill, M::Ill, M::Ill},
        {kBluePill, M::Schizophrenia, M::Schizophrenia},
        {kRedPill, M::Schizophrenia, M::Normal},  {kRedPill, M::Ill, M::Ill},
        {kRedPill, M::Depressive, M::Depressive},
    };
    for (const Case& c : cases) {
        character().Mood = static_cast<int>(c.before);
        GameData::Get().Want.IsDone = 0;
        ItemRecord item = ItemRecord::CreateItem(c.item, 1);
        gc().backpack().AddToCarried(item, 1);
        EXPECT_EQ(gc().levelItems().UseItemInLevel(item), 0) << c.item;
        EXPECT_EQ(character().Mood, static_cast<int>(c.after)) << c.item << " from " << static_cast<int>(c.before);
        EXPECT_EQ(CarriedCount(c.item), 0) << "consumed whether it helped or not";
    }
}

}  // namespace
