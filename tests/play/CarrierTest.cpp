/*
 * Checks how pipes, bubbles and the fishhook take hold of the can and the player, and in what
 * state they give them back. Bodies are handed over by calling OnTriggerEnter directly, so entry
 * does not wait for a collision to be detected; game time then runs until the carrier lets go.
 * Carriers change a rider's active flag, kinematic flag, collision mode, tag or parent, and the
 * tests follow these from entry to release. A pipe either throws its riders out itself or passes
 * them to a bubble, which frees them at its target.
 */
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "play/Bubble.h"
#include "play/Fishhook.h"
#include "play/Pipe.h"

using eng::Vector3;

class CarrierTest : public LevelFixture {
protected:
    // Gravity is off so that a body stays where it was put until a carrier moves it.
    // ContinuousDynamic is set so that a carrier's switch to another mode, and the switch back on
    // release, can be seen.
    eng::BoxCollider& Body(const char* tag, Vector3 at) {
        eng::GameObject* go = eng::GameObject::Create(tag);
        go->set_tag(tag);
        go->transform().set_position(at);
        eng::Rigidbody* rb = go->AddComponent<eng::Rigidbody>();
        rb->set_useGravity(false);
        rb->set_collisionDetectionMode(eng::CollisionDetectionMode::ContinuousDynamic);
        return *go->AddComponent<eng::BoxCollider>();
    }
    static eng::Rigidbody& RB(eng::Collider& c) { return *c.attachedRigidbody(); }

    // A pipe at the origin, its exit at (0, 0, 20) facing +z, with pathCount path points.
    Pipe& MakePipe(int pathCount, Bubble* bubble = nullptr) {
        eng::GameObject* go = eng::GameObject::Create("Pipe");
        eng::GameObject* out = eng::GameObject::Create("Out", &go->transform());
        out->transform().set_localPosition({0, 0, 20});
        eng::GameObject* path = eng::GameObject::Create("Path", &go->transform());
        for (int i = 0; i < pathCount; ++i)
            eng::GameObject::Create("P", &path->transform())->transform().set_localPosition({0, 5, 5.0f * i});
        // The children exist before the component is added, and one frame runs before the pipe is
        // returned, so callers can read pathPoints and pathDuration at once.
        Pipe* pipe = go->AddComponent<Pipe>();
        if (bubble) pipe->waterBubble = &bubble->gameObject();
        world->RunFrames(1);
        return *pipe;
    }

    // A bubble at (0, 0, 30) floating to (0, 10, 30): one second at its speed.
    Bubble& MakeBubble(bool isMove = true) {
        eng::GameObject* go = eng::GameObject::Create("Bubble");
        go->transform().set_position({0, 0, 30});
        eng::GameObject::Create("MoveTarget", &go->transform())->transform().set_localPosition({0, 10, 0});
        eng::GameObject::Create("CanPosition", &go->transform());
        eng::GameObject::Create("PlayerPosition", &go->transform());
        go->AddComponent<eng::BoxCollider>()->set_isTrigger(true);
        // No frame runs here, so a caller can still set OnMove or link a pipe before the bubble
        // starts. The caller must run one before using it.
        Bubble* b = go->AddComponent<Bubble>();
        b->isMove = isMove;
        return *b;
    }
};

TEST_F(CarrierTest, PipeWithoutBubbleThrowsBothOutOfTheExitAndTheCanFliesContinuousAgain) {
    Pipe& pipe = MakePipe(3);
    // The three path points gain a fourth near the exit, half a unit below and behind it. Four
    // points give 0.8 s and the empty path's single point gives 0.2 s, which fits 0.2 s a point.
    EXPECT_EQ(pipe.pathPoints.size(), 4u);
    EXPECT_FLOAT_EQ(pipe.pathDuration, 0.8f);
    EXPECT_EQ(pipe.pathPoints.back(), Vector3(0, -0.5f, 19.5f));

    eng::BoxCollider& can = Body("CokeCan", {0, 0, -1});
    RB(can).set_velocity({0, 0, 5});
    pipe.OnTriggerEnter(can);
    EXPECT_FALSE(can.gameObject().activeSelf());
    EXPECT_EQ(RB(can).collisionDetectionMode(), eng::CollisionDetectionMode::Discrete);
    // The hidden can already waits half a unit in front of the exit: 20 + 0.5.
    EXPECT_EQ(can.transform().position(), Vector3(0, 0, 20.5f));
    EXPECT_TRUE(pipe.isBusy);

    // The player coming in during the can's wait takes it along at the ride's end.
    Run(0.4f);
    eng::BoxCollider& player = Body("Player", {0, 0, -1});
    pipe.OnTriggerEnter(player);
    // The clock stands at 1.0 s here. The player entered at 0.4 s and rides for 0.8 s, so both
    // should come out at about 1.2 s, within the extra second allowed below.
    Run(0.6f);
    EXPECT_FALSE(can.gameObject().activeSelf());  // the can's own wait would have ended
    ASSERT_TRUE(RunUntil([&] { return player.gameObject().activeSelf(); }, 1));
    EXPECT_TRUE(can.gameObject().activeSelf());
    EXPECT_FALSE(pipe.isBusy);
    EXPECT_TRUE(pipe.bodies.empty());
    EXPECT_NEAR(Vector3::Distance(player.transform().position(), {0, -0.5f, 19.5f}), 0, 1e-3f);
    EXPECT_EQ(RB(can).collisionDetectionMode(), eng::CollisionDetectionMode::ContinuousDynamic);
    world->RunFrames(1);
    // The can went in at speed 5 and comes out at about 10, so the exit sets the speed and the
    // entry speed is not carried over.
    EXPECT_NEAR(RB(can).velocity().z, 10, 0.5f);
    EXPECT_NEAR(RB(player).velocity().z, 10, 0.5f);
}

TEST_F(CarrierTest, PipeWithAnEmptyPathRidesInAFifthOfASecondAndIgnoresOthers) {
    Pipe& pipe = MakePipe(0);
    EXPECT_FLOAT_EQ(pipe.pathDuration, 0.2f);
    eng::BoxCollider& other = Body("Untagged", {0, 0, -1});
    pipe.OnTriggerEnter(other);
    EXPECT_TRUE(other.gameObject().activeSelf());
    eng::BoxCollider& player = Body("Player", {0, 0, -1});
    pipe.OnTriggerEnter(player);
    Run(0.1f);
    EXPECT_FALSE(player.gameObject().activeSelf());
    Run(0.15f);
    EXPECT_TRUE(player.gameObject().activeSelf());
}

TEST_F(CarrierTest, PipeWithoutExitIsInert) {
    eng::GameObject* go = eng::GameObject::Create("BrokenPipe");
    Pipe* pipe = go->AddComponent<Pipe>();
    world->RunFrames(1);
    EXPECT_TRUE(eng::Log::Contains("Out is null"));
    // Without an exit the pipe logs the lack when it starts and then ignores entries, so the
    // player is not hidden with nowhere to come out.
    eng::BoxCollider& player = Body("Player", {});
    pipe->OnTriggerEnter(player);
    EXPECT_TRUE(player.gameObject().activeSelf());
}

TEST_F(CarrierTest, BubbleHoldsALoneCanAndStartsOnlyWithThePlayerThenReleasesAtItsTarget) {
    Bubble& b = MakeBubble();
    world->RunFrames(1);
    EXPECT_FLOAT_EQ(b.travelTime, 1);
    eng::BoxCollider& can = Body("CokeCan", {0, 0, 29});
    b.OnTriggerEnter(can);
    EXPECT_TRUE(b.hasCan);
    EXPECT_TRUE(RB(can).isKinematic());
    // This is the full travel time, so a bubble that had started would now be at its target.
    Run(1);
    EXPECT_EQ(b.transform().position(), Vector3(0, 0, 30));  // a can alone: no start

    eng::BoxCollider& pc = Body("Player", {0, 0, 28});
    Player* player = pc.gameObject().AddComponent<Player>();
    world->RunFrames(1);
    // Control is given by hand, as no level start runs here; otherwise neither its loss during the
    // ride nor its return on release would show.
    player->HasControl = true;
    b.OnTriggerEnter(pc);
    b.OnTriggerEnter(pc);  // already carried
    EXPECT_EQ(b.targetList.size(), 2u);
    Run(0.3f);
    EXPECT_FALSE(player->HasControl);
    EXPECT_FALSE(b.GetComponent<eng::Collider>()->enabled());
    ASSERT_TRUE(RunUntil([&] { return b.targetList.empty(); }, 2));
    EXPECT_EQ(b.transform().position(), Vector3(0, 10, 30));
    EXPECT_TRUE(player->HasControl);
    EXPECT_EQ(pc.transform().parent(), nullptr);
    EXPECT_FALSE(RB(pc).isKinematic());
    EXPECT_EQ(RB(can).collisionDetectionMode(), eng::CollisionDetectionMode::ContinuousDynamic);
    EXPECT_NEAR(can.transform().position().y, 10, 0.01f);
}

TEST_F(CarrierTest, BubbleThatDoesNotMoveItselfNeverLetsGo) {
    Bubble& b = MakeBubble(false);
    bool moved = false;
    // OnMove is called even though the bubble stays put, so something else can react to the
    // player's entry. The 3 s run is three times what the trip takes when the bubble moves itself.
    b.OnMove = [&] { moved = true; };
    world->RunFrames(1);
    eng::BoxCollider& pc = Body("Player", {0, 0, 28});
    b.OnTriggerEnter(pc);
    Run(3);
    EXPECT_TRUE(moved);
    EXPECT_EQ(b.targetList.size(), 1u);
    EXPECT_EQ(b.transform().position(), Vector3(0, 0, 30));
}

TEST_F(CarrierTest, PipeHandsItsRidersToItsBubble) {
    Bubble& b = MakeBubble();
    Pipe& pipe = MakePipe(1, &b);
    eng::BoxCollider& can = Body("CokeCan", {0, 0, -1});
    eng::BoxCollider& player = Body("Player", {0, 0, -1});
    pipe.OnTriggerEnter(can);
    pipe.OnTriggerEnter(player);
    Run(0.5f);
    EXPECT_EQ(b.targetList.size(), 2u);
    EXPECT_FALSE(player.gameObject().activeSelf());  // hidden until released
    ASSERT_TRUE(RunUntil([&] { return b.targetList.empty(); }, 3));
    EXPECT_TRUE(player.gameObject().activeSelf());
    EXPECT_TRUE(can.gameObject().activeSelf());
}

TEST_F(CarrierTest, HookLosesTheCanOnlyOnceItIsUp) {
    MakeController();
    eng::GameObject* hook = eng::GameObject::Create("Hook");
    eng::GameObject::Create("CanPosition", &hook->transform());
    hook->AddComponent<eng::BoxCollider>()->set_isTrigger(true);
    Fishhook* f = hook->AddComponent<Fishhook>();
    eng::BoxCollider& can = Body("CokeCan", {0, -1, 0});
    GameControl::curCanObject = &can.gameObject();
    // The catch clears curCanObject, so the test keeps its own Ref, which turns false once the can
    // is destroyed; a raw pointer could not show that.
    eng::Ref<eng::GameObject> canRef(&can.gameObject());
    f->OnTriggerEnter(can);
    EXPECT_TRUE(f->hasCaught);
    EXPECT_FALSE(GameControl::curCanObject);
    // Losing the tag takes the can out of play for whatever goes by tags; a pipe, for one, ignores
    // an untagged body.
    EXPECT_EQ(can.gameObject().tag(), "Untagged");
    EXPECT_FALSE(hook->GetComponent<eng::Collider>()->enabled());
    Run(0.2f);
    EXPECT_EQ(can.transform().localPosition(), Vector3::Zero());
    // At 0.5 s the can still exists; by 0.7 s it is gone and the hook is 10 units up.
    Run(0.3f);
    EXPECT_TRUE(canRef);
    Run(0.2f);
    EXPECT_FALSE(canRef);
    EXPECT_NEAR(hook->transform().localPosition().y, 10, 1e-3f);
}

TEST_F(CarrierTest, APlayerComingOutAfterTheCanJoinsItInTheFloatingBubble) {
    Bubble& b = MakeBubble();
    Pipe& pipe = MakePipe(1, &b);
    eng::BoxCollider& can = Body("CokeCan", {0, 0, -1});
    pipe.OnTriggerEnter(can);
    Run(0.6f);  // the can's wait is over: the bubble floats off with it
    ASSERT_EQ(b.targetList.size(), 1u);
    eng::BoxCollider& player = Body("Player", {0, 0, -1});
    pipe.OnTriggerEnter(player);
    Run(0.5f);  // the player's ride ends while the bubble is still on its way
    // The player is added to a trip already under way, and both riders are then let go together at
    // the target.
    EXPECT_EQ(b.targetList.size(), 2u);
    ASSERT_TRUE(RunUntil([&] { return b.targetList.empty(); }, 3));
    EXPECT_TRUE(player.gameObject().activeSelf());
    EXPECT_TRUE(can.gameObject().activeSelf());
    EXPECT_FALSE(RB(can).isKinematic());
}
