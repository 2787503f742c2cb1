// The death, water, event and miss zones of a level.
#include "LevelFixture.h"

#include "data/GameSettings.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "play/DieTrigger.h"
#include "play/MissItemTrigger.h"
#include "play/OnTargetEnter.h"
#include "play/WaterDieTrigger.h"

using eng::GameObject;
using eng::Vector3;

namespace {

class TriggerTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        MakeController(1);
    }
    // Builds a box that detects entries without blocking them, and adds the zone component last,
    // when the collider is already a trigger of the right size. The returned reference points into
    // the game object, so it holds only as long as that object lives.
    template <class T>
    T& Zone(Vector3 at, Vector3 size = {4, 2, 4}) {
        GameObject* go = GameObject::Create("Zone");
        go->transform().set_position(at);
        go->AddComponent<eng::BoxCollider>()->set_size(size);
        go->GetComponent<eng::BoxCollider>()->set_isTrigger(true);
        return *go->AddComponent<T>();
    }
    // A falling body with the can's tag and layer, as the level's can.
    GameObject* Can(Vector3 at) {
        GameObject* can = GameObject::Create("Can");
        can->set_tag("CokeCan");
        can->set_layer(eng::Layers::NameToLayer("CokeCan"));
        can->transform().set_position(at);
        can->AddComponent<eng::SphereCollider>()->set_radius(0.25f);
        can->AddComponent<eng::Rigidbody>();
        // The current can is a static of the controller, not a member of the level, so creating a
        // second can replaces the first as the current one.
        GameControl::curCanObject = can;
        return can;
    }
};

TEST_F(TriggerTest, ThePlayerFallingInFailsTheLevelOnce) {
    // The box is 2 high around y = -5, so its top is at -4 and the player, starting at 0, has to
    // fall before it enters.
    auto& pit = Zone<DieTrigger>({0, -5, 0}, {10, 2, 10});
    SpawnPlayer({0, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return pit.isPlayerDead; }, 3));
    EXPECT_FALSE(player->CanMove);
    EXPECT_FALSE(player->transform().Find("HardShadowProjector")->gameObject().activeSelf());
    EXPECT_EQ(gc->gameStatue, GameState::End);
    // The failure message is logged once, which also shows that one fall does not end the level
    // twice.
    EXPECT_EQ(eng::Log::Count("游戏失败"), 1u);
}

TEST_F(TriggerTest, TheCanFallingInIsLostOnceAndGoesAfterTwoSeconds) {
    auto& pit = Zone<DieTrigger>({0, -5, 0}, {10, 2, 10});
    GameObject* shadowItems = GameObject::Create("ShadowItems");
    GameObject* can = Can({0, 0, 0});
    // The can hangs under a parent here so that the check for a null parent below proves it was
    // detached.
    can->transform().SetParent(&shadowItems->transform(), true);
    // The reference turns false once the object is destroyed, so it can be tested after the raw
    // pointer has become unusable.
    eng::Ref<GameObject> ref = can;
    ASSERT_TRUE(RunUntil([&] { return pit.isCanLost; }, 3));
    EXPECT_EQ(can->tag(), "Untagged");
    EXPECT_EQ(can->layer(), 0);
    EXPECT_EQ(can->transform().parent(), nullptr);
    EXPECT_FALSE(GameControl::curCanObject);
    EXPECT_EQ(eng::Log::Count("错失爱罐"), 1u);
    EXPECT_EQ(gc->gameStatue, GameState::Playing) << "a lost can does not end the level";
    // The two runs bracket the delay: at 1.9 seconds the can still exists, at 2.1 it is gone.
    Run(1.9f);
    EXPECT_TRUE(ref);
    Run(0.2f);
    EXPECT_FALSE(ref);
}

TEST_F(TriggerTest, ACanAlreadyAtTheGoalIsNotLostAndNothingHappensAfterTheEnd) {
    auto& pit = Zone<DieTrigger>({0, -5, 0}, {10, 2, 10});
    // The pit covers x from -5 to 5, so a player at 20 stays clear of it and only the can falls
    // in.
    SpawnPlayer({20, 0, 0});
    player->IsWin = true;
    Can({0, 0, 0});
    Run(1.5f);
    EXPECT_FALSE(pit.isCanLost);
    EXPECT_TRUE(GameControl::curCanObject);

    // The win flag is cleared so that the ended game state alone can be what keeps the second pit
    // from reacting.
    player->IsWin = false;
    gc->gameStatue = GameState::End;
    auto& late = Zone<DieTrigger>({30, -5, 0}, {10, 2, 10});
    player->transform().set_position({30, 0, 0});
    Run(1.5f);
    EXPECT_FALSE(late.isPlayerDead) << "entries after the end do nothing";
}

TEST_F(TriggerTest, FallsIntoWaterAreCountedAcrossGamesForTheirAchievements) {
    auto& water = Zone<WaterDieTrigger>({0, -5, 0}, {10, 2, 10});
    // Starting from 2 shows that the fall adds to an earlier total: a count that began again would
    // give 1, not 3.
    GameSettings::Get().WaterDieCount = 2;
    SpawnPlayer({0, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return water.isPlayerDead; }, 3));
    EXPECT_EQ(GameSettings::Get().WaterDieCount, 3);
    Run(0.5f);
    EXPECT_EQ(GameSettings::Get().WaterDieCount, 3) << "the player's other colliders do not count again";
    // Zeroing the value in memory first means that the 3 read afterwards can only have come from
    // the load.
    GameSettings::Get().WaterDieCount = 0;
    GameSettings::LoadWaterDieCount();
    EXPECT_EQ(GameSettings::Get().WaterDieCount, 3) << "written to the settings file";
}

TEST_F(TriggerTest, AnEventZoneFiresForItsEntrantsOnlyAndOnceWhenSingle) {
    struct Case {
        TargetKind target;
        const char* tag;
        bool fires;
    } cases[] = {
        {TargetKind::PlayerAndCan, "Player", true}, {TargetKind::PlayerAndCan, "CokeCan", true},
        {TargetKind::Player, "Player", true},       {TargetKind::Player, "CokeCan", false},
        {TargetKind::Can, "CokeCan", true},         {TargetKind::Can, "Player", false},
        {TargetKind::PlayerAndCan, "ScoreItem", false},
    };
    // Zones are 4 wide and 10 apart, so a ball dropped for one case cannot touch the zone of
    // another.
    float x = 0;
    for (const Case& c : cases) {
        auto& zone = Zone<OnTargetEnter>({x, 0, 0});
        zone.target = c.target;
        int fired = 0;
        zone.OnTargetEnterEvent.AddListener([&fired] { ++fired; });
        GameObject* ball = GameObject::Create("Ball");
        ball->set_tag(c.tag);
        // The zone reaches up to y = 1, so the ball starts above it and enters while falling.
        ball->transform().set_position({x, 3, 0});
        ball->AddComponent<eng::SphereCollider>();
        ball->AddComponent<eng::Rigidbody>();
        Run(1.2f);
        EXPECT_EQ(fired, c.fires ? 1 : 0) << static_cast<int>(c.target) << " " << c.tag;
        // Direct calls do not look at the entrant's tag. Where the ball has already fired the
        // zone, both calls add nothing; where its tag was refused, the first call raises the count
        // from 0 to 1 and the second is ignored.
        zone.Fire();
        zone.Fire();
        EXPECT_EQ(fired, 1) << "single: once at most";
        // The zone outlives this pass while its listener refers to the local counter, so nothing
        // may fire that zone later on.
        GameObject::DestroyImmediate(ball);
        x += 10;
    }
    auto& repeat = Zone<OnTargetEnter>({200, 0, 0});
    repeat.isSingle = false;
    int fired = 0;
    repeat.OnTargetEnterEvent.AddListener([&fired] { ++fired; });
    repeat.Fire();
    repeat.Fire();
    EXPECT_EQ(fired, 2);
}

TEST_F(TriggerTest, TheCanInAMissZoneWarnsUnlessItAlreadyReachedTheGoal) {
    // The zone spans y from -2 to 0, and the can starts just above it at 1.
    Zone<MissItemTrigger>({0, -1, 0}, {4, 2, 4});
    SpawnPlayer({20, 0, 0});
    Can({0, 1, 0});
    Run(1);
    EXPECT_EQ(eng::Log::Count("错失爱罐"), 1u);

    Zone<MissItemTrigger>({10, -1, 0}, {4, 2, 4});
    // With the flag still set, the missing second warning could be due to it and not to the win.
    gc->canMissedWarned = false;  // as in a new level
    player->IsWin = true;
    Can({10, 1, 0});
    Run(1);
    EXPECT_EQ(eng::Log::Count("错失爱罐"), 1u);
}

}  // namespace
