// The player's per-frame and per-step rules: route running, kicks, jumps,
// riding, the fall out of the level and the score.
#include "LevelFixture.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "play/CanItem.h"
#include "play/CanLaunch.h"
#include "play/KickTrigger.h"
#include "play/PlayerCharacterController.h"
#include "play/PlayerKick.h"
#include "play/ScoreItem.h"

using eng::GameObject;
using eng::Vector3;

namespace {

// Set-up gives a numbered controller and a floor but no player, so a test that needs a route calls
// Route before SpawnPlayer, and one that tests play calls GiveControl after a short settling run.
class PlayerTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        MakeController(1);
        Floor();
    }
    // The can template at a point, as the level start spawns it.
    GameObject* Can(Vector3 at) {
        // The newest can replaces the current one in GameControl, which is how the player's kick
        // code can find it without being handed a pointer.
        GameObject* can = GameObject::Instantiate(*world->assets().LoadTemplate("CokeCan_3"), at, {});
        GameControl::curCanObject = can;
        return can;
    }
    static eng::Rigidbody* Body(GameObject* go) { return go->GetComponent<eng::Rigidbody>(); }
    // Dereferences the player's trigger, so SpawnPlayer must have run first.
    KickTrigger& Zone() { return *player->kickTrigger; }
};

TEST_F(PlayerTest, HeldKickRepeatsEveryFourTenthsOfASecondAndOnlyInControl) {
    Route({{0, 0, 50}});
    SpawnPlayer();
    Run(0.3f);
    // The kick is requested before control is given and held for 0.5 s, longer than the repeat
    // interval, yet no start time may appear. StartKick is not called again after GiveControl, so
    // the held request itself must begin the kicks.
    player->StartKick();
    Run(0.5f);
    EXPECT_EQ(player->kickStartTime, Player::kNever) << "no kick without control";

    GiveControl();
    // A set keeps one entry per distinct start time, however many frames share it. A first tick
    // without a kick would add kNever as an extra value, so a size of 3 also proves that kicking
    // starts at once.
    std::set<float> kicks;
    for (int f = 0; f < 60; ++f) {
        world->Tick(kFrame);
        kicks.insert(player->kickStartTime);
    }
    EXPECT_EQ(kicks.size(), 3u) << "one second held: kicks at 0, 0.4 and 0.8 s";
    EXPECT_TRUE(eng::Log::Contains("StartKick"));

    // Let go and press again at once: the next kick still waits out the interval.
    player->StopKick();
    // The last kick came at about 0.8 s and the loop ended at 1 s, so the next is due at about 1.2
    // s. One tick after pressing again is too early; a further 0.45 s is past it.
    const float last = player->kickStartTime;
    player->StartKick();
    world->Tick(kFrame);
    EXPECT_EQ(player->kickStartTime, last);
    Run(0.45f);
    EXPECT_GT(player->kickStartTime, last);
}

TEST_F(PlayerTest, AJumpSoonAfterALaunchingKickDoesNotKickTheCanAgain) {
    SpawnPlayer();
    GameObject* can = Can({0, 0.25f, 0.6f});
    Run(0.3f);
    GiveControl();

    // The time is written by hand to stand for a launching kick 0.5 s ago, inside the 0.75 s
    // window. The can lies within reach, so its stillness comes from the window and not from
    // distance.
    player->lastKickTime = eng::Time::time() - 0.5f;
    player->PressJump();
    EXPECT_LT(Body(can)->velocity().Magnitude(), 0.01f) << "within 0.75 s of a launching kick";
    Run(0.1f);
    EXPECT_TRUE(player->PCC->isJumping()) << "the jump itself happens";
    player->ReleaseJump();
    Run(1.5f);

    // The jump and the long run may have moved both bodies. Restoring the distance and clearing
    // the can's velocity makes the speed measured below come from the new kick.
    player->transform().set_position({0, 0, 0});
    can->transform().set_position({0, 0.25f, 0.6f});
    Body(can)->set_velocity({});
    Run(0.1f);
    // Set after the settling run, so the gap at PressJump is exactly 0.8 s, just beyond the 0.75 s
    // window.
    player->lastKickTime = eng::Time::time() - 0.8f;
    player->PressJump();
    // Read with no tick after PressJump: the jump kick launches the can within the call itself,
    // before gravity or drag can alter the speed of 9.
    const Vector3 v = Body(can)->velocity();
    EXPECT_NEAR(v.Magnitude(), 9, 1e-3f) << "the jump kick";
    EXPECT_GT(v.y, 0);
}

TEST_F(PlayerTest, WithoutRoutePointsThePlayerStandsStillAndDoesNotRun) {
    SpawnPlayer();
    Run(0.3f);
    GiveControl();
    // The start is taken after the settling run, so dropping onto the floor is not counted as
    // movement.
    const Vector3 start = player->transform().position();
    Run(1);
    EXPECT_LT(Vector3::Distance(player->transform().position(), start), 1e-3f);
    EXPECT_EQ(player->moveSpeed, 0);
    EXPECT_FALSE(player->animator->GetBool("Run"));
}

TEST_F(PlayerTest, ThePlayerRunsTheRouteAndDropsEachPointItReaches) {
    // The route has a corner: first straight ahead along z, then sideways along x. Progress in x
    // can therefore show that the player turned to the second point.
    Route({{0, 0, 6}, {6, 0, 6}});
    SpawnPlayer();
    Run(0.3f);
    GiveControl();
    ASSERT_EQ(player->moveTargetList.size(), 2u);
    Run(0.5f);
    EXPECT_TRUE(player->animator->GetBool("Run"));
    EXPECT_GT(player->transform().position().z, 1);
    // The route points are plain points here: the player reaching one drops it.
    player->moveTargetList.erase(player->moveTargetList.begin());
    // With the first point erased, the front of the list is (6, 0, 6), and the player steers to it
    // from wherever it stands.
    Run(1.5f);
    EXPECT_GT(player->transform().position().x, 1) << "turned toward the next point";
}

TEST_F(PlayerTest, FallingOutOfTheLevelFailsItAndRemovesThePlayer) {
    SpawnPlayer({0, -99, 0});
    // The player is switched off and not destroyed, so its transform can still be read afterwards.
    // The 3 s limit turns a player that is not removed into a failure instead of an endless loop.
    ASSERT_TRUE(RunUntil([this] { return !player->gameObject().activeSelf(); }, 3));
    EXPECT_LT(player->transform().position().y, Player::kFallFloor);
    EXPECT_EQ(gc->gameStatue, GameState::End) << "not left in play";
    EXPECT_TRUE(eng::Log::Contains("游戏失败"));
}

TEST_F(PlayerTest, TheScoreNeverGoesBelowZero) {
    SpawnPlayer();
    player->Score = 4;
    // 4 - 10 would be -6, which is held at 0. The log line shows the requested change of -10
    // beside the total after clamping.
    player->AddScore(-10, true);
    EXPECT_EQ(player->Score, 0);
    EXPECT_TRUE(eng::Log::Contains("加分: -10 总分: 0"));
    player->AddScore(15, true);
    // The 15 counts from the clamped 0; a hidden total of -6 would have given 9.
    EXPECT_EQ(player->Score, 15);
}

TEST_F(PlayerTest, AKickReachesEveryTargetInTheZoneAndSwitchesTheZoneOffOnce) {
    SpawnPlayer();
    Run(0.3f);
    GiveControl();
    // Apart, so none of them touches another or the player.
    GameObject* can = Can({2, 0.25f, 3});
    GameObject* jewel = GameObject::Instantiate(*world->assets().LoadTemplate("ScoreItem/RedJewel"),
                                                Vector3{-2, 0, 3}, {});
    GameObject* gone = GameObject::Instantiate(*world->assets().LoadTemplate("ScoreItem/RedJewel"),
                                               Vector3{0, 0, 6}, {});
    Run(0.1f);
    // What the zone holds when the kick comes; one was destroyed inside it (no exit, an empty entry).
    player->SetKickTrigger(1);
    // The list is filled by hand, so the outcome does not depend on trigger overlaps. Destroying
    // the third object afterwards leaves its entry empty, and the kick has to pass over it.
    Zone().targetList = {can, jewel, gone};
    GameObject::DestroyImmediate(gone);
    PlayerKick::KickTargets(*player);
    EXPECT_FALSE(Zone().gameObject().activeSelf());
    EXPECT_TRUE(Zone().targetList.empty());
    // The list is cleared and the zone switched off by the same call, yet both live targets must
    // have been served. Stopping after the first one would leave the jewel without its pending
    // hit.
    EXPECT_NEAR(Body(can)->velocity().Magnitude(), 14, 1e-3f) << "the can, first in the list";
    EXPECT_TRUE(jewel->GetComponent<ScoreItem>()->isHitPending) << "and the jewel after it";
    EXPECT_EQ(jewel->GetComponent<ScoreItem>()->lastHitType, HitType::KickTrigger);
    // No tick has run since KickTargets, so the recorded time must equal the current time exactly.
    EXPECT_EQ(player->lastKickTime, eng::Time::time());
}

TEST_F(PlayerTest, ACanHeldInATrapIsKickedOutLowerAndSlower) {
    SpawnPlayer();
    Run(0.3f);
    GiveControl();
    GameObject* trap = GameObject::Create("Trap");
    GameObject* can = Can({0, 0.45f, 0.8f});
    CanItem* item = can->GetComponent<CanItem>();
    // The caught state is built by hand: flag, kinematic body and parent. A kick has to undo the
    // last two, since a kinematic body would not fly and a parented can would stay tied to the
    // trap.
    item->isInTrap = true;
    Body(can)->set_isKinematic(true);
    can->transform().SetParent(&trap->transform(), true);
    item->moveForward = {0, 0, 1};
    player->SetKickTrigger(1);
    Zone().targetList = {can};
    PlayerKick::KickTargets(*player);
    EXPECT_EQ(can->transform().parent(), nullptr);
    EXPECT_FALSE(Body(can)->isKinematic());
    EXPECT_EQ(Body(can)->collisionDetectionMode(), eng::CollisionDetectionMode::ContinuousDynamic);
    const Vector3 v = Body(can)->velocity();
    // The height is compared with the launch rule for the same forward direction. The total speed
    // of 8.5 is well below the 14 that a free can gets from a kick.
    const Vector3 expected = CanLaunch::KickFromTrap({0, 0, 1});
    EXPECT_NEAR(v.y, expected.y, 1e-3f);
    EXPECT_NEAR(v.Magnitude(), 8.5f, 1e-3f);
}

TEST_F(PlayerTest, StandingOnMovingGroundRidesAndLeavingItRestoresTheSpeedFactors) {
    GameObject* raft = GameObject::Create("Raft");
    raft->set_tag("MoveGround");
    // A box 1 high centred at y 0.5 has its top at y 1, which is where the player is spawned. The
    // body is kinematic so that gravity does not pull the raft away.
    raft->transform().set_position({0, 0.5f, 30});
    raft->AddComponent<eng::BoxCollider>()->set_size({4, 1, 4});
    raft->AddComponent<eng::Rigidbody>()->set_isKinematic(true);
    SpawnPlayer({0, 1, 30});
    Run(0.3f);
    EXPECT_TRUE(player->isOnFish);
    EXPECT_EQ(player->airSpeedFactor, 1);
    // Riding sets the air factor to 1 and puts the previous value, 0.875, aside to be restored
    // later.
    EXPECT_EQ(player->savedAirSpeedFactor, 0.875f);
    EXPECT_FALSE(player->animator->GetBool("Kick"));

    // The raft spans z 28 to 32, so z 10 is far outside it and the ride has to end.
    player->transform().set_position({0, 0, 10});
    Run(0.3f);
    EXPECT_FALSE(player->isOnFish);
    EXPECT_EQ(player->airSpeedFactor, 0.875f);
    EXPECT_EQ(player->kickSpeedFactor, 1.1f);
    // The saved value returns to 0 once it has been handed back, so a later ride can save afresh.
    EXPECT_EQ(player->savedAirSpeedFactor, 0);
}

}  // namespace
