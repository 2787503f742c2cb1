/*
 * Drives CharacterMovement through box scenes in 0.02 s steps and checks where it stands, how fast
 * it moves and when it jumps. Most tests step until the character is grounded, set a direction or
 * the jump input, step again and then read position and velocity. The fixture lays a tagged floor
 * under every scene with its top at y = 0, so a standing character's height can be compared with
 * zero.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/CharacterMovement.h"
#include "PhysicsFixture.h"

using namespace eng;
using namespace physics_test;

namespace {

// Moves its kinematic body by position each physics step, as platforms do.
struct Mover : Component {
    // In units per second: a velocity of 3 moves the body 0.06 in a 0.02 s step.
    Vector3 velocity;
    void FixedUpdate() override {
        auto* rb = GetComponent<Rigidbody>();
        rb->MovePosition(rb->position() + velocity * Time::deltaTime());
    }
};

class CharacterTest : public PhysicsTest {
protected:
    void SetUp() override {
        // One unit thick and centred at -0.5, so the top is at y = 0. It reaches 20 units each way
        // along x and z, and the ledge and platform tests rely on that edge.
        ground = Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
        ground->set_tag("Ground");
    }
    CharacterMovement* Character(Vector3 at) {
        GameObject* go = GameObject::Create("Hero");
        go->transform().set_position(at);
        return go->AddComponent<CharacterMovement>();
    }
    // Steps until the character stands, returning how many it took.
    int StepsToLand(CharacterMovement* c, int limit = 500) {
        for (int i = 0; i < limit; ++i) {
            // Tested before stepping, so a character already standing gives 0. A character that
            // never lands gives -1, which the callers' ASSERT_GE turns into a failure.
            if (c->isGrounded()) return i;
            Steps(1);
        }
        return -1;
    }
    GameObject* ground = nullptr;
};

TEST_F(CharacterTest, WalksAtItsSpeedOnTaggedGroundAndFacesItsWay) {
    CharacterMovement* c = Character({0, 0.5f, -4});
    ASSERT_GE(StepsToLand(c), 0);
    EXPECT_EQ(c->groundTag(), "Ground");
    EXPECT_EQ(c->groundCollider(), ground->GetComponent<BoxCollider>());
    float z0 = c->transform().position().z;
    c->set_speed(5);
    c->set_moveDirection({1, 0, 1});
    Steps(50);  // 0.14 s to reach full speed at 50 per second², then steady
    Vector3 v = c->velocity();
    EXPECT_NEAR(std::sqrt(v.x * v.x + v.z * v.z), 5, 1e-3f);
    // 0.95 s at speed 5 is 4.75 units along the diagonal, of which z gets 4.75 / √2, about 3.36.
    // The direction {1, 0, 1} is longer than 1 and must not raise the speed.
    EXPECT_NEAR(c->transform().position().z - z0, (1 - 0.05f) * 5 / std::sqrt(2.0f), 0.05f);
    EXPECT_NEAR(c->transform().position().y, CharacterMotor::kSkin, 0.005f);
    EXPECT_TRUE(c->isGrounded());
    EXPECT_NEAR(c->transform().forward().x, 1 / std::sqrt(2.0f), 1e-3f);
    c->set_moveDirection({});
    Steps(10);
    EXPECT_EQ(c->velocity(), Vector3{});
}

TEST_F(CharacterTest, WallsStopItAndItSlidesAlongThem) {
    Box("Wall", {0, 1, 2}, {10, 2, 1});
    CharacterMovement* c = Character({0, 0, 0});
    c->set_moveDirection({1, 0, 1});
    Steps(50);
    Vector3 p = c->transform().position();
    EXPECT_NEAR(p.z, 1.5f - 0.5f - CharacterMotor::kSkin, 0.01f);  // wall face minus the radius
    EXPECT_GT(p.x, 1.5f);                                          // slid sideways
    EXPECT_TRUE(c->isGrounded());
}

TEST_F(CharacterTest, JumpsOncePerPressAndLands) {
    CharacterMovement* c = Character({0, 0, 0});
    ASSERT_GE(StepsToLand(c), 0);
    c->set_jump(true);
    Steps(1);
    EXPECT_FALSE(c->isGrounded());
    EXPECT_TRUE(c->isJumping());
    EXPECT_FALSE(c->canJump());
    EXPECT_NEAR(c->velocity().y, 6 - 9.81f * kStep, 1e-3f);  // impulse 6 on mass 1
    int air = StepsToLand(c);
    // A jump that lands at its starting height lasts 2v/g = 12 / 9.81, about 1.22 s or 61 steps.
    // The tolerance is three steps.
    EXPECT_NEAR(air * kStep, 2 * 6 / 9.81f, 0.06f);
    EXPECT_FALSE(c->isJumping());
    Steps(20);  // still held: no second jump
    EXPECT_TRUE(c->isGrounded());
    // No step runs between release and press, so the release has to count by itself for the next
    // step to see a new press.
    c->set_jump(false);
    c->set_jump(true);
    Steps(1);
    EXPECT_TRUE(c->isJumping());
}

TEST_F(CharacterTest, JumpToleranceBeforeLandingAndAfterLeavingTheGround) {
    struct Case {
        const char* name;
        bool offLedge;  // else dropped onto the ground
        int offset;     // steps before landing, or after leaving the ledge
        bool jumps;
    } cases[] = {
        {"pressed just before landing", false, 5, true},
        {"pressed long before landing", false, 15, false},
        {"pressed just after the ledge", true, 3, true},
        {"pressed long after the ledge", true, 15, false},
    };
    // Both drops take the same number of steps; learn it once.
    const int fall = StepsToLand(Character({-3, 2, 0}));
    // The earliest press comes 15 steps before landing, so the fall must be longer than that for
    // fall - k.offset to stay positive and the press to happen in mid-air.
    ASSERT_GT(fall, 20);
    float x = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        x -= 2;
        CharacterMovement* c = nullptr;
        if (k.offLedge) {
            Box("Ledge", {x + 20, 4.5f, 0}, {1, 1, 1});
            // The ledge is centred at 4.5 and one unit high, so its top is at y = 5. Walking along
            // z leaves it after about half a unit, and k.offset counts from the first step that is
            // no longer grounded.
            c = Character({x + 20, 5, 0});
            ASSERT_GE(StepsToLand(c), 0);
            c->set_moveDirection({0, 0, 1});
            while (c->isGrounded()) Steps(1);
            Steps(k.offset);
        } else {
            c = Character({x, 2, 0});
            Steps(fall - k.offset);
        }
        c->set_jump(true);
        bool jumped = false;
        // A press made 15 steps early needs those steps just to reach the ground, so 30 steps also
        // cover a late jump on landing. The rows put the tolerance between 5 and 15 steps, 0.1 s
        // and 0.3 s.
        for (int i = 0; i < 30 && !jumped; ++i) {
            Steps(1);
            jumped = c->isJumping();
        }
        EXPECT_EQ(jumped, k.jumps);
    }
}

TEST_F(CharacterTest, VelocityAndForcesFromOthersMoveIt) {
    CharacterMovement* c = Character({0, 0, 0});
    ASSERT_GE(StepsToLand(c), 0);
    c->body()->set_velocity({0, 10, 0});  // a spring
    Steps(1);
    EXPECT_FALSE(c->isGrounded());
    // One step at nearly 10 units per second lifts it about 0.196, so 0.15 shows that the velocity
    // set on the body was kept and not replaced by the character's own.
    EXPECT_GT(c->transform().position().y, 0.15f);
    ASSERT_GE(StepsToLand(c), 0);
    // With no direction set, deceleration would brake the push. Without it, 2 units per second²
    // over 50 steps, one second, add up to a speed of 2.
    c->set_deceleration(0);
    for (int i = 0; i < 50; ++i) {
        c->body()->AddForce({2, 0, 0}, ForceMode::Acceleration);  // a push zone
        Steps(1);
    }
    EXPECT_NEAR(c->velocity().x, 2, 1e-3f);
}

TEST_F(CharacterTest, RidesAMovingPlatformForwardAndUp) {
    struct Case {
        Vector3 velocity;
    } cases[] = {{{0, 0, 3}}, {{0, 2, 0}}};
    float x = -4;
    for (const Case& k : cases) {
        x += 4;
        // The platform: a kinematic body with its standing surface on a child.
        GameObject* platform = GameObject::Create("Platform");
        platform->transform().set_position({x, 0, 21.5f});  // just past the ground's edge
        platform->AddComponent<Rigidbody>()->set_isKinematic(true);
        // Three units deep around z = 21.5, it spans 20 to 23 with its top at y = 0. It therefore
        // continues the floor without gap or step, and the character can walk onto it from z = 18.
        GameObject* top = Box("MoveGround", {x, -0.25f, 21.5f}, {3, 0.5f, 3});
        top->set_tag("MoveGround");
        top->transform().SetParent(&platform->transform());
        CharacterMovement* c = Character({x, 0, 18});
        c->set_moveDirection({0, 0, 1});
        ASSERT_TRUE(world.RunUntil([&] { return c->groundTag() == "MoveGround"; }, 3, kStep));
        Steps(10);
        c->set_moveDirection({});
        Steps(10);  // stopped on it
        // Both positions are taken before Mover is added. The 100 steps last 2 s, so the platform
        // travels 6 units forward or 4 up, and the idle character must travel the same within
        // 0.02.
        Vector3 start = c->transform().position(), from = platform->transform().position();
        platform->AddComponent<Mover>()->velocity = k.velocity;
        Steps(100);
        Vector3 moved = platform->transform().position() - from;
        EXPECT_NEAR((moved - k.velocity * 2).Magnitude(), 0, 1e-3f);
        EXPECT_NEAR((c->transform().position() - start - moved).Magnitude(), 0, 0.02f);
        EXPECT_TRUE(c->isGrounded());
        EXPECT_EQ(c->groundTag(), "MoveGround");
    }
}

}  // namespace
