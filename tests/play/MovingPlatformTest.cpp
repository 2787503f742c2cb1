/*
 * Exercises platforms that carry the player, first through the pure speed functions and then
 * through whole platforms in a running world. The player's collider is handed straight to
 * OnTriggerEnter, which activates a platform and sets its target speed. While it moves, the
 * platform compares its place with the player's, waits when too far ahead, and ends at its stop
 * marker or in an end zone. Tests steer it by moving the player and then letting time run.
 */
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "play/MovePlatform.h"
#include "play/MovePlatformStop.h"
#include "play/MoveUpPlatform.h"
#include "play/PlatformMotion.h"

// The two thresholds differ on purpose: waiting starts beyond a lead of 1.5 but ends only within
// 0.5. A lead of 1.0 therefore gives goal 5 if the platform was running and 0 if it was already
// waiting, which keeps it from flickering between the two near one limit.
TEST(PlatformMotionTest, GoalPerStep) {
    struct Case {
        float p, q;
        bool waiting;
        float goal;
        bool waitingAfter;
    } cases[] = {
        {0, 0, false, 5, false},      // level with the player: run
        {1.4f, 0, false, 5, false},   // ahead, but within the wait distance
        {1.6f, 0, false, 0, true},    // too far ahead: wait
        {1.6f, 0, true, 0, true},     // still too far: keep waiting
        {1.0f, 0, true, 0, true},     // closer, not yet close enough
        {0.4f, 0, true, 5, false},    // within 0.5: go again
        {3.0f, 3.0f, true, 5, false}, // level: go again
        {-2, 0, true, 5, false},      // the player is ahead: go again
        {-5, 0, false, 5, false},     // far behind the player never waits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "p " << c.p << " q " << c.q << " waiting " << c.waiting);
        // Goal both reads and updates this flag, so each row works on its own copy and the result
        // is compared afterwards.
        bool waiting = c.waiting;
        EXPECT_FLOAT_EQ(PlatformMotion::Goal(c.p, c.q, 1.5f, 5, waiting), c.goal);
        EXPECT_EQ(waiting, c.waitingAfter);
    }
}

// The step is the speed gap times a factor of 0.1 per 0.02 s. From 0 towards 5 that is 5 × 0.1 =
// 0.5, and from 5 towards 0 it leaves 4.5. For a whole second the raw factor would be 5 and
// overshoot to 21, hence the clamp.
TEST(PlatformMotionTest, SpeedMakesUpATenthPerFiftiethOfASecond) {
    EXPECT_FLOAT_EQ(PlatformMotion::Approach(0, 5, 0.02f), 0.5f);
    EXPECT_FLOAT_EQ(PlatformMotion::Approach(5, 0, 0.02f), 4.5f);
    EXPECT_FLOAT_EQ(PlatformMotion::Approach(1, 5, 1.0f), 5);  // factor clamped at 1
}

class MovingPlatformTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        MakeController();
        eng::GameObject* p = eng::GameObject::Create("Player");
        p->set_tag("Player");
        p->AddComponent<eng::Rigidbody>()->set_isKinematic(true);
        playerCollider = p->AddComponent<eng::BoxCollider>();
        player = p->AddComponent<Player>();
        GameControl::curPlayer = player;
        GameControl::curPlayerObject = p;
        world->RunFrames(1);
        // Set after the first frame, so nothing the player does on that frame can replace it. The
        // tests expect this 4 as the ride speed.
        player->origMoveSpeed = 4;
    }

    template <class T>
    T& MakePlatform(eng::Vector3 stopAt) {
        eng::GameObject* stop = eng::GameObject::Create("Stop");
        stop->transform().set_position(stopAt);
        eng::GameObject* go = eng::GameObject::Create("Platform");
        go->AddComponent<eng::Rigidbody>()->set_isKinematic(true);
        // The tagged child is what the end zone reacts to, and its tag is cleared some time after
        // the platform has stopped.
        eng::GameObject* ground = eng::GameObject::Create("MoveGround", &go->transform());
        ground->set_tag("MoveGround");
        T* platform = go->AddComponent<T>();
        platform->stop = stop;
        platform->Awake();  // the stop marker is set after the platform woke
        return *platform;
    }

    void MovePlayer(eng::Vector3 p) { GameControl::curPlayerObject->transform().set_position(p); }
    float Z(const MovingPlatform& m) const { return m.transform().position().z; }

    eng::BoxCollider* playerCollider = nullptr;
};

TEST_F(MovingPlatformTest, StaysUntilThePlayerStepsOnThenRunsAtThePlayersSpeed) {
    MovePlatform& m = MakePlatform<MovePlatform>({0, 0, 10});
    // StartMove alone must not set the platform going; it takes the player's contact below.
    m.StartMove();
    Run(0.5f);
    EXPECT_FLOAT_EQ(Z(m), 0);
    EXPECT_FALSE(m.isActivated);

    m.OnTriggerEnter(*playerCollider);
    EXPECT_TRUE(m.isActivated);
    EXPECT_FLOAT_EQ(m.targetSpeed, 4);
    EXPECT_FLOAT_EQ(player->fishMoveSpeed, 4);

    // Re-entry takes the player's present speed but leaves the ride speed.
    player->origMoveSpeed = 6;
    m.OnTriggerEnter(*playerCollider);
    EXPECT_FLOAT_EQ(m.targetSpeed, 6);
    EXPECT_FLOAT_EQ(player->fishMoveSpeed, 4);
}

TEST_F(MovingPlatformTest, WaitsAheadOfThePlayerAndSnapsOntoTheStopPoint) {
    MovePlatform& m = MakePlatform<MovePlatform>({0, 0, 10});
    m.OnTriggerEnter(*playerCollider);
    // The player stays at 0, so the platform passes the lead of 1.5 and then coasts. Losing a
    // tenth of its speed per 0.02 s, it covers at most about 4 × 0.2 = 0.8 more, which fits the
    // upper bound of 3.
    Run(3);
    EXPECT_TRUE(m.isWaiting);
    EXPECT_GT(Z(m), 1.5f);
    EXPECT_LT(Z(m), 3.0f);
    EXPECT_LT(m.currentSpeed, 0.5f);

    // Beyond the stop at 10, so the platform never gets far enough ahead to wait again.
    MovePlayer({0, 0, 20});
    ASSERT_TRUE(RunUntil([&] { return !m.isMoving; }, 10));
    world->RunFrames(2);
    EXPECT_FLOAT_EQ(Z(m), 10);
    EXPECT_EQ(m.transform().Find("MoveGround")->gameObject().tag(), "MoveGround");
    Run(0.6f);
    EXPECT_EQ(m.transform().Find("MoveGround")->gameObject().tag(), "Untagged");
}

TEST_F(MovingPlatformTest, FreezesWhenThePlayerCannotMoveAndIgnoresAStopAtTheOrigin) {
    MovePlatform& m = MakePlatform<MovePlatform>({0, 0, 0});
    m.OnTriggerEnter(*playerCollider);
    // So far off that waiting cannot be what holds the platform; only CanMove changes between the
    // two runs.
    MovePlayer({0, 0, 1000});
    Run(1);
    EXPECT_TRUE(m.isMoving);  // the origin is no stop point
    const float z = Z(m);
    EXPECT_GT(z, 0.5f);
    player->CanMove = false;
    Run(1);
    EXPECT_NEAR(Z(m), z, 0.1f);
}

TEST_F(MovingPlatformTest, LiftRisesAtThreeRaisesItsEventAndTheEndZoneStopsForwardPlatforms) {
    MoveUpPlatform& lift = MakePlatform<MoveUpPlatform>({0, 2, 0});
    bool ended = false;
    lift.OnMoveEnd.AddListener([&] { ended = true; });
    lift.OnTriggerEnter(*playerCollider);
    // The lift uses its own speed of 3 although the player's is 4, and it gives the player no
    // forward ride speed.
    EXPECT_FLOAT_EQ(lift.targetSpeed, 3);
    EXPECT_FLOAT_EQ(player->fishMoveSpeed, 0);
    // Above the stop height of 2, so the lift does not wait for its rider.
    MovePlayer({0, 10, 0});
    ASSERT_TRUE(RunUntil([&] { return ended; }, 10));
    world->RunFrames(2);
    EXPECT_FLOAT_EQ(lift.transform().position().y, 2);

    // A stop at the origin counts as none, so only the end zone can halt this platform.
    MovePlatform& m = MakePlatform<MovePlatform>({0, 0, 0});
    m.OnTriggerEnter(*playerCollider);
    eng::GameObject* zone = eng::GameObject::Create("End");
    MovePlatformStop* end = zone->AddComponent<MovePlatformStop>();
    eng::GameObject* ground = m.transform().Find("MoveGround") ? &m.transform().Find("MoveGround")->gameObject() : nullptr;
    ASSERT_TRUE(ground);
    eng::BoxCollider* groundCollider = ground->AddComponent<eng::BoxCollider>();
    end->OnTriggerEnter(*playerCollider);  // not moving ground
    EXPECT_FALSE(end->hasStopped);
    end->OnTriggerEnter(*groundCollider);
    EXPECT_TRUE(end->hasStopped);
    EXPECT_FALSE(m.isMoving);
}
