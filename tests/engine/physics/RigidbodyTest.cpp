/*
 * Checks how a Rigidbody answers forces, constraints, drag, gravity, teleporting, sleep and fast
 * motion, one property at a time. Expected values are worked out from the 0.02 s step, so they
 * depend on the number of steps as well as on the physics. FreeBodyTest supplies a ball that
 * nothing else acts on; the other tests build their own scenes.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

using namespace eng;
using namespace physics_test;

namespace {

// A free ball with no gravity: what one step does to its velocity.
class FreeBodyTest : public PhysicsTest {
protected:
    void SetUp() override {
        ball = BodyOf(Ball("Ball", {0, 10, 0}));
        ball->set_useGravity(false);
        // A mass other than 1 tells the modes that divide by mass from those that do not.
        ball->set_mass(2);
        ball->set_angularDrag(0);
    }
    Rigidbody* ball = nullptr;
};

TEST_F(FreeBodyTest, ForceModes) {
    struct Case {
        ForceMode mode;
        // Force gives 0.1, Acceleration 0.2, Impulse 5 and VelocityChange 10, so no mode can pass
        // for another.
        float expectedVx;  // after one 0.02 s step, for 10 units along x on mass 2
    } cases[] = {
        {ForceMode::Force, 10.0f / 2 * kStep},
        {ForceMode::Acceleration, 10.0f * kStep},
        {ForceMode::Impulse, 10.0f / 2},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        // One ball serves all rows, so the speed from the row before has to be cleared.
        ball->set_velocity({});
        ball->AddForce({10, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(ball->velocity().x, c.expectedVx, 1e-4f) << static_cast<int>(c.mode);
    }
}

TEST_F(FreeBodyTest, ConstraintsHoldFrozenAxes) {
    using C = RigidbodyConstraints;
    struct Case {
        C freeze;
        int axis;  // the frozen axis, 0..2
    } cases[] = {{C::FreezePositionX, 0}, {C::FreezePositionY, 1}, {C::FreezePositionZ, 2}};
    for (const Case& c : cases) {
        // Undoes the drift along the two free axes in the row before, so that each row starts from
        // the same point.
        ball->Teleport({0, 10, 0});
        ball->set_constraints(c.freeze);
        ball->set_velocity({3, 3, 3});
        // The frozen axis is pushed by a starting velocity and by a force, and must still keep its
        // exact position and a velocity of zero.
        ball->AddForce({50, 50, 50});
        Steps(10);
        Vector3 p = ball->position();
        EXPECT_EQ(p[c.axis], (Vector3{0, 10, 0})[c.axis]) << c.axis;
        // The next axis, wrapping from 2 to 0, must have moved; otherwise a body that ignored
        // every push would pass too.
        EXPECT_GT(p[(c.axis + 1) % 3], (Vector3{0, 10, 0})[(c.axis + 1) % 3]);
        EXPECT_EQ(ball->velocity()[c.axis], 0);
    }
    ball->set_constraints(C::FreezeRotation);
    Quaternion before = ball->rotation();
    ball->set_angularVelocity({5, 5, 5});
    Steps(10);
    EXPECT_EQ(ball->rotation(), before);
    EXPECT_EQ(ball->angularVelocity(), Vector3{});
}

TEST_F(FreeBodyTest, DragTakesItsShareEveryStep) {
    ball->set_drag(1);
    ball->set_velocity({10, 0, 0});
    Steps(50);  // one second: 10 × 0.98^50
    // Each step keeps 1 - 1 · 0.02 = 0.98 of the speed, which leaves about 3.64 after 50 steps.
    EXPECT_NEAR(ball->velocity().x, 10 * std::pow(0.98f, 50.0f), 0.05f);
}

TEST_F(PhysicsTest, GravityAndUseGravity) {
    Rigidbody* falling = BodyOf(Ball("A", {0, 10, 0}));
    Rigidbody* floating = BodyOf(Ball("B", {5, 10, 0}));
    floating->set_useGravity(false);
    Steps(50);
    EXPECT_NEAR(falling->velocity().y, -9.81f, 0.05f);
    // The exact fall in one second is 4.905. Adding it up in 50 steps can differ by about 0.1,
    // which the tolerance of 0.15 allows for.
    EXPECT_NEAR(falling->position().y, 10 - 0.5f * 9.81f, 0.15f);
    EXPECT_EQ(floating->position().y, 10);
}

TEST_F(PhysicsTest, KinematicBodyMovesOnlyWhereToldAndPushesOthers) {
    GameObject* pusherGo = Box("Pusher", {0, 0.5f, 0}, {1, 1, 1});
    Rigidbody* pusher = pusherGo->AddComponent<Rigidbody>();
    pusher->set_isKinematic(true);
    pusher->AddForce({100, 0, 0});
    Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    Rigidbody* crate = Box("Crate", {2, 0.5f, 0}, {1, 1, 1})->AddComponent<Rigidbody>();
    Steps(10);
    EXPECT_EQ(pusher->position(), (Vector3{0, 0.5f, 0}));  // no gravity, no force
    for (int i = 1; i <= 100; ++i) {
        // Each move is 0.05, so 100 of them end at x = 5 with the pusher's front face at 5.5. The
        // crate started at 2 and has to be beyond that face.
        pusher->MovePosition({i * 0.05f, 0.5f, 0});
        Steps(1);
    }
    EXPECT_NEAR(pusherGo->transform().position().x, 5, 1e-4f);
    EXPECT_GT(crate->position().x, 5.5f);  // shoved ahead
    // Switched to dynamic it falls; its velocity starts from rest.
    pusherGo->transform().set_position({20, 5, 0});
    pusher->set_isKinematic(false);
    Steps(20);
    EXPECT_LT(pusher->position().y, 5);
}

TEST_F(PhysicsTest, TeleportKeepsVelocityAndTransformFollows) {
    Rigidbody* b = BodyOf(Ball("Ball", {0, 0, 0}));
    b->set_useGravity(false);
    b->set_velocity({1, 0, 0});
    b->Teleport({0, 50, 0});
    // Read before any step: the transform follows the teleport at once. The 50 steps after it move
    // the ball one unit along x, which shows that the velocity was kept.
    EXPECT_EQ(b->transform().position(), (Vector3{0, 50, 0}));
    Steps(50);
    EXPECT_NEAR(b->position().x, 1, 1e-3f);
    EXPECT_NEAR(b->position().y, 50, 1e-4f);
}

TEST_F(PhysicsTest, BodyAtRestSleepsAndWakes) {
    Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    Rigidbody* b = Box("Crate", {0, 0.5f, 0}, {1, 1, 1})->AddComponent<Rigidbody>();
    EXPECT_TRUE(world.RunUntil([&] { return b->IsSleeping(); }, 5, kStep));
    b->WakeUp();
    EXPECT_FALSE(b->IsSleeping());
    // Ten units per second for five steps lift the crate by nearly one unit, so 0.6 is passed only
    // if the woken body really moves.
    b->AddForce({0, 10, 0}, ForceMode::VelocityChange);
    Steps(5);
    EXPECT_GT(b->position().y, 0.6f);
    b->Sleep();
    EXPECT_TRUE(b->IsSleeping());
    // The crate was still rising when put to sleep, so Sleep itself has to clear the velocity.
    EXPECT_EQ(b->velocity(), Vector3{});
}

TEST_F(PhysicsTest, ContinuousCollisionStopsATunnellingBody) {
    struct Case {
        CollisionDetectionMode mode;
        bool passes;
    } cases[] = {{CollisionDetectionMode::Discrete, true}, {CollisionDetectionMode::Continuous, false}};
    float z = 0;
    for (const Case& c : cases) {
        z += 10;
        Box("Wall", {0, 0, z}, {4, 4, 0.1f});
        Rigidbody* bullet = BodyOf(Ball("Bullet", {0, 0, z - 2}, 0.1f));
        bullet->set_useGravity(false);
        bullet->set_collisionDetectionMode(c.mode);
        // Started 2 units in front of the wall, the bullet is 2 units behind it one step later.
        // Checks at the ends of steps never find it touching, so only the continuous mode can stop
        // it.
        bullet->set_velocity({0, 0, 200});  // 4 units per step, through a wall 0.1 thick
        Steps(3);
        EXPECT_EQ(bullet->position().z > z, c.passes) << static_cast<int>(c.mode);
    }
}

TEST_F(PhysicsTest, ColliderAddedUnderABodyJoinsItAndLeavesWhenTheBodyGoes) {
    GameObject* root = GameObject::Create("Root");
    Rigidbody* body = root->AddComponent<Rigidbody>();
    GameObject* part = Box("Part", {0, 0, 0}, {1, 1, 1});
    // The box existed before it had a parent, so its collider has to join the body when the
    // hierarchy changes.
    part->transform().SetParent(&root->transform());
    Steps(1);
    EXPECT_EQ(part->GetComponent<BoxCollider>()->attachedRigidbody(), body);
    body->set_enabled(false);
    // Checked without a step in between: disabling the body releases its colliders at once.
    EXPECT_EQ(part->GetComponent<BoxCollider>()->attachedRigidbody(), nullptr);
    float y = root->transform().position().y;
    Steps(20);
    EXPECT_EQ(root->transform().position().y, y);  // static now, nothing falls
}

}  // namespace
