/*
 * Checks which contact events reach which listeners, and with what data, by stepping small scenes
 * and reading the Recorder logs. Both partners are expected to hear of a contact, each from its
 * own side, and a body's object also hears for a collider on its child. Other scenes cover
 * partners that leave the simulation, layers that ignore each other, and handlers that deactivate
 * the partner or throw. Logs keep the order of arrival, so comparing whole lists also catches
 * extra or misplaced events.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "PhysicsFixture.h"

using namespace eng;
using namespace physics_test;

namespace {

// A ball resting inside a trigger zone, both sides listening.
class ZoneTest : public PhysicsTest {
protected:
    void SetUp() override {
        zone = Box("Zone", {0, 0, 0}, {4, 4, 4}, true);
        zoneLog = zone->AddComponent<Recorder>();
        ball = Ball("Ball", {0, 0, 0});
        // With gravity the ball would fall out of the zone. Without it, it stays at the centre
        // until a test moves it.
        BodyOf(ball)->set_useGravity(false);
        ballLog = ball->AddComponent<Recorder>();
    }
    GameObject* zone = nullptr;
    GameObject* ball = nullptr;
    Recorder* zoneLog = nullptr;
    Recorder* ballLog = nullptr;
};

TEST_F(ZoneTest, EnterStayAndExitOncePerStepOnBothSides) {
    Steps(3);
    // The first step gives Enter alone and Stay starts with the second, so three steps make one
    // Enter and two Stays.
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"Enter:Ball", "Stay:Ball", "Stay:Ball"}));
    EXPECT_EQ(ballLog->events, (std::vector<std::string>{"Enter:Zone", "Stay:Zone", "Stay:Zone"}));
    ball->transform().set_position({10, 0, 0});
    // At x = 10 the ball is far outside the zone, which ends at x = 2. The second step shows that
    // Exit is not repeated.
    Steps(2);
    EXPECT_EQ(zoneLog->events.back(), "Exit:Ball");
    EXPECT_EQ(zoneLog->Count("Exit:Ball"), 1);
    EXPECT_EQ(ballLog->Count("Exit:Zone"), 1);
}

struct LeaveCase {
    const char* name;
    void (*leave)(GameObject* ball);
    bool comesBack;
};

TEST_F(ZoneTest, LeavingTheSimulationGivesNoExitToEitherSideAndComingBackGivesEnter) {
    const LeaveCase cases[] = {
        {"deactivated", [](GameObject* b) { b->SetActive(false); }, true},
        {"collider disabled", [](GameObject* b) { b->GetComponent<SphereCollider>()->set_enabled(false); }, true},
        {"destroyed", [](GameObject* b) { GameObject::Destroy(b); }, false},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (!ball) {
            ball = Ball("Ball", {0, 0, 0});
            BodyOf(ball)->set_useGravity(false);
            ballLog = ball->AddComponent<Recorder>();
        }
        // Two steps bring the contact past Enter into Stay before the logs are cleared, so
        // anything logged later comes from leaving.
        Steps(2);
        zoneLog->events.clear();
        ballLog->events.clear();
        c.leave(ball);
        Steps(3);
        EXPECT_EQ(zoneLog->Count("Exit:Ball"), 0);
        if (!c.comesBack) {  // gone at the end of the frame, after that frame's step
            // Only the zone's log is read here, because the ball's recorder went with its object.
            // Destruction waits for the end of the frame, so of the three steps the first still
            // gives one Stay.
            EXPECT_EQ(zoneLog->events, std::vector<std::string>{"Stay:Ball"});
            ball = nullptr;
            continue;
        }
        EXPECT_EQ(zoneLog->events, std::vector<std::string>{});
        EXPECT_EQ(ballLog->events, std::vector<std::string>{});
        // Both switches are turned on whichever one the row turned off, so a single path undoes
        // either row.
        ball->SetActive(true);
        ball->GetComponent<SphereCollider>()->set_enabled(true);
        Steps(1);
        EXPECT_EQ(zoneLog->events, std::vector<std::string>{"Enter:Ball"});
        EXPECT_EQ(ballLog->events, std::vector<std::string>{"Enter:Zone"});
    }
}

TEST_F(PhysicsTest, EventReachesColliderObjectAndBodyObjectOnceEach) {
    // The body sits on the root; its trigger is a child with its own listener.
    GameObject* root = GameObject::Create("Root");
    auto* body = root->AddComponent<Rigidbody>();
    body->set_useGravity(false);
    auto* rootLog = root->AddComponent<Recorder>();
    GameObject* sensor = GameObject::Create("Sensor", &root->transform());
    auto* sensorBox = sensor->AddComponent<BoxCollider>();
    sensorBox->set_isTrigger(true);
    auto* sensorLog = sensor->AddComponent<Recorder>();
    Box("Wall", {0, 0, 0}, {1, 1, 1})->AddComponent<Recorder>();
    Steps(1);
    // The sensor has no body of its own and belongs to the root's, so one contact is told to both
    // objects. A list of exactly one entry also rules out a second delivery to the root.
    EXPECT_EQ(rootLog->events, std::vector<std::string>{"Enter:Wall"});
    EXPECT_EQ(sensorLog->events, std::vector<std::string>{"Enter:Wall"});
    EXPECT_EQ(sensorBox->attachedRigidbody(), body);
}

TEST_F(PhysicsTest, CollisionEnterCarriesContactPointsAndRelativeVelocity) {
    GameObject* floor = Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    auto* floorLog = floor->AddComponent<Recorder>();
    GameObject* ball = Ball("Ball", {0, 3, 0});
    auto* ballLog = ball->AddComponent<Recorder>();
    ASSERT_TRUE(world.RunUntil([&] { return !ballLog->collisions.empty(); }, 3, kStep));
    // The ball goes on resting on the floor for these steps, and the counts of 1 below show that
    // lasting contact gives no further Hit.
    Steps(20);
    ASSERT_EQ(ballLog->Count("Hit:Floor"), 1);
    ASSERT_EQ(floorLog->Count("Hit:Ball"), 1);
    const Collision& hit = ballLog->collisions[0];
    EXPECT_EQ(hit.collider, floor->GetComponent<BoxCollider>());
    // Names the other side's body: null for the floor, which has none, while the floor's own
    // record below names the ball's.
    EXPECT_EQ(hit.rigidbody, nullptr);
    ASSERT_GT(hit.contactCount(), 0);
    EXPECT_NEAR(hit.GetContact(0).point.y, 0, 0.1f);
    EXPECT_NEAR(hit.GetContact(0).normal.y, 1, 1e-3f);  // away from the floor, toward the ball
    // The ball drops 2.5 units before touching, which gives √(2 · 9.81 · 2.5), about 7. The sign
    // is that of the listener's velocity minus the other's, so the floor sees the same speed as
    // positive.
    EXPECT_LT(hit.relativeVelocity.y, -5);              // falling about 7 units per second
    const Collision& seen = floorLog->collisions[0];
    EXPECT_NEAR(seen.GetContact(0).normal.y, -1, 1e-3f);
    EXPECT_GT(seen.relativeVelocity.y, 5);
    EXPECT_EQ(seen.rigidbody, BodyOf(ball));
}

TEST_F(PhysicsTest, IgnoredLayersNeitherCollideNorTrigger) {
    Physics::IgnoreLayerCollision(8, 9);
    // Asked with the layers swapped, since the setting belongs to the pair and not to an order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    GameObject* floor = Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    floor->set_layer(8);
    GameObject* zone = Box("Zone", {0, 2, 0}, {4, 1, 4}, true);
    zone->set_layer(8);
    auto* zoneLog = zone->AddComponent<Recorder>();
    GameObject* ball = Ball("Ball", {0, 3, 0});
    ball->set_layer(9);
    Steps(60);
    // 60 steps are 1.2 s, a free fall of about 7 units from y = 3 to -4. On the way the ball
    // passes through both the zone and the floor.
    EXPECT_LT(ball->transform().position().y, -3);  // fell through
    EXPECT_TRUE(zoneLog->events.empty());
    // Allowed again: the next ball lands.
    Physics::IgnoreLayerCollision(8, 9, false);
    GameObject* second = Ball("Second", {0, 1, 0});
    second->set_layer(9);
    Steps(60);
    EXPECT_NEAR(second->transform().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, HandlerThatDeactivatesItsPartnerStopsFurtherDelivery) {
    struct Remover : Component {
        void OnTriggerEnter(Collider& other) override { other.gameObject().SetActive(false); }
    };
    Box("Zone", {0, 0, 0}, {4, 4, 4}, true)->AddComponent<Remover>();
    GameObject* ball = Ball("Ball", {0, 0, 0});
    BodyOf(ball)->set_useGravity(false);
    auto* log = ball->AddComponent<Recorder>();
    Steps(3);
    EXPECT_FALSE(ball->activeSelf());
    // An empty log means the zone's handler ran first and the ball, inactive by then, was passed
    // over, even though its own Enter belonged to the same contact.
    EXPECT_TRUE(log->events.empty());
}

TEST_F(PhysicsTest, ThrowingHandlerIsLoggedAndTheOthersStillHear) {
    struct Thrower : Component {
        void OnTriggerEnter(Collider&) override { throw std::runtime_error("boom"); }
    };
    GameObject* zone = Box("Zone", {0, 0, 0}, {4, 4, 4}, true);
    // Added before the Recorder on the same object: if the exception ended delivery, the Recorder
    // would miss its Enter.
    zone->AddComponent<Thrower>();
    auto* after = zone->AddComponent<Recorder>();
    BodyOf(Ball("Ball", {0, 0, 0}))->set_useGravity(false);
    Steps(2);
    EXPECT_TRUE(Log::Contains("OnTriggerEnter of Zone failed: boom"));
    EXPECT_EQ(after->events, (std::vector<std::string>{"Enter:Ball", "Stay:Ball"}));
}

}  // namespace
