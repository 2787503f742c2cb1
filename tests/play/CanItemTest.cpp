#include <gtest/gtest.h>

#include <cmath>

#include "core/NormaLevelManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "play/CanItem.h"
#include "play/CanLaunch.h"
#include "play/KickTrigger.h"

using eng::GameObject;
using eng::Vector3;

namespace {
void ExpectNear(Vector3 a, Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}
}  // namespace

TEST(CanSteeringTest, PlanarTargetKeepsSpeedAndSenseOnTheLineToTheTarget) {
    const Vector3 ahead{0, 0, 1};
    struct Case {
        const char* what;
        Vector3 v, forward, expected;
    } cases[] = {
        {"toward the target, sideways drift removed", {3, 2, 4}, ahead, {0, 2, 5}},
        {"moving away keeps moving away", {0, -1, -2}, ahead, {0, -1, -2}},
        {"away and sideways: backwards on the line", {3, 0, -4}, ahead, {0, 0, -5}},
        {"square to the line counts as toward", {2, 0, 0}, ahead, {0, 0, 2}},
        {"no heading (right above the target): horizontal speed goes", {3, 1, 4}, {}, {0, 1, 0}},
    };
    for (const Case& c : cases) ExpectNear(CanItem::PlanarTarget(c.v, c.forward), c.expected, c.what);

    // One step turns 40 % of the way: a quarter turn becomes 36 degrees.
    Vector3 steered = CanItem::SteerVelocity({5, 0, 0}, ahead);
    EXPECT_NEAR(steered.Magnitude(), 5, 1e-4f);
    EXPECT_NEAR(std::atan2(steered.z, steered.x) * 57.29578f, 36, 1e-2f);
    ExpectNear(CanItem::HeadingTo({1, 5, 1}, {1, -3, 1}), {}, "level with the target");
    ExpectNear(CanItem::HeadingTo({0, 0, 0}, {3, 9, 4}), {0.6f, 0, 0.8f}, "height ignored");
}

TEST(CanLaunchTest, LaunchVectors) {
    const Vector3 f{0, 0, 1};
    const float s = std::sqrt(0.5f);
    struct Case {
        const char* what;
        Vector3 got, expected;
    } cases[] = {
        {"kick", CanLaunch::Kick(f), Vector3(0, s, s) * 14},
        {"kick out of a trap", CanLaunch::KickFromTrap(f), Vector3(0, 0.8f, 1).Normalized() * 8.5f},
        {"jump kick", CanLaunch::JumpKick(f), Vector3(0, 1, 0.85f).Normalized() * 9},
        {"bomb", CanLaunch::Bomb({0, 0.5f, 2}), {0, 10, 10}},
        {"bomb without heading", CanLaunch::Bomb({}), {0, 10, 0}},
        {"kick without heading", CanLaunch::Kick({}), {0, 14, 0}},
    };
    for (const Case& c : cases) ExpectNear(c.got, c.expected, c.what);
}

class CanItemTest : public ::testing::Test {
protected:
    CanItemTest() {
        root = GameObject::Create("MoveTargetRoot");
        first = GameObject::Create("T1", &root->transform());
        first->transform().set_position({0, 0, 10});
        second = GameObject::Create("T2", &root->transform());
        second->transform().set_position({10, 0, 10});
        can = GameObject::Create("Can");
        can->set_tag("CokeCan");
        can->AddComponent<eng::SphereCollider>();
        body = can->AddComponent<eng::Rigidbody>();
        body->set_useGravity(false);
        body->set_drag(0.5f);
        item = can->AddComponent<CanItem>();
    }
    void Steps(int n) { world.RunFrames(n, 0.02f); }
    eng::World world;
    GameObject *root, *first, *second, *can;
    eng::Rigidbody* body;
    CanItem* item;
};

TEST_F(CanItemTest, StillCanKeepsDragAndAMovingOneIsBentTowardTheTarget) {
    ASSERT_EQ(item->moveTargetList.size(), 2u);
    Steps(3);
    EXPECT_FLOAT_EQ(body->drag(), 0.5f) << "a can at rest is not steered";
    ExpectNear(item->moveForward, {0, 0, 1}, "heading kept even at rest");
    body->set_velocity({5, 0, 1});
    Steps(1);
    EXPECT_FLOAT_EQ(body->drag(), 0);
    Vector3 v = body->velocity();
    EXPECT_GT(v.z, 2);
    EXPECT_LT(v.x, 4);
}

TEST_F(CanItemTest, ALevelWithLockedXLeavesTheVelocityAsItIs) {
    GameObject::Create("Level")->AddComponent<NormaLevelManager>()->isLockX = true;
    body->set_velocity({5, 0, 1});
    Steps(2);
    EXPECT_TRUE(item->IsSteering());
    EXPECT_FLOAT_EQ(body->drag(), 0);
    const Vector3 v = body->velocity();
    EXPECT_NEAR(v.x / v.z, 5, 1e-4f) << "not bent toward the target";
}

TEST_F(CanItemTest, OnlyItsOwnWaypointGoesAndTheLastEndsSteering) {
    item->moveTargetList.erase(item->moveTargetList.begin() + 1);  // the second waypoint first
    ASSERT_EQ(item->moveTargetList.front(), first);
    body->set_velocity({0, 0, 3});
    Steps(2);
    EXPECT_TRUE(item->IsSteering());
    item->moveTargetList.clear();
    Steps(2);
    EXPECT_FALSE(item->IsSteering());
    EXPECT_FLOAT_EQ(body->drag(), 1);
    EXPECT_FLOAT_EQ(body->angularDrag(), 1);
    EXPECT_GT(body->velocity().z, 2.9f) << "the velocity is left as it is";
    can->SetActive(false);
    can->SetActive(true);
    EXPECT_TRUE(item->IsSteering()) << "enabling starts the steering again";
}

TEST_F(CanItemTest, HeldCanIsNotSteeredAndDestroyedTargetsAreSkipped) {
    body->set_isKinematic(true);
    body->set_velocity({5, 0, 0});
    Steps(2);
    EXPECT_FLOAT_EQ(body->drag(), 0.5f);
    body->set_isKinematic(false);
    GameObject::DestroyImmediate(first);
    body->set_velocity({0, 0, 3});
    Steps(1);
    ExpectNear(item->moveForward, CanItem::HeadingTo(body->position(), second->transform().position()),
               "toward the second target");
}

TEST_F(CanItemTest, ResetUprightFacesTheRouteLyingOnItsSide) {
    body->set_angularVelocity({1, 2, 3});
    item->ResetUpright();
    ExpectNear(body->angularVelocity(), {}, "spin stopped");
    ExpectNear(can->transform().forward(), {0, 0, 1}, "faces the route");
    ExpectNear(can->transform().up(), {1, 0, 0}, "turned -90 about its forward axis");
}

TEST(KickTriggerTest, CollectsCansAndScoreItemsOnceAndForgetsThemWhenOff) {
    eng::World world;
    GameObject* zone = GameObject::Create("Kick");
    zone->AddComponent<eng::BoxCollider>()->set_isTrigger(true);
    zone->AddComponent<eng::Rigidbody>()->set_isKinematic(true);
    auto* kick = zone->AddComponent<KickTrigger>();
    auto make = [](const char* name, const char* tag, Vector3 at) {
        GameObject* g = GameObject::Create(name);
        g->set_tag(tag);
        g->transform().set_position(at);
        g->AddComponent<eng::SphereCollider>()->set_radius(0.3f);
        return g;
    };
    GameObject* can = make("Can", "CokeCan", {});
    make("Jewel", "ScoreItem", {0.2f, 0, 0});
    make("Rock", "Untagged", {0, 0.2f, 0});
    world.RunFrames(3, 0.02f);
    ASSERT_EQ(kick->targetList.size(), 2u);
    can->transform().set_position({0, 5, 0});
    world.RunFrames(2, 0.02f);
    EXPECT_EQ(kick->targetList.size(), 1u) << "the can left the zone";
    zone->SetActive(false);
    EXPECT_TRUE(kick->targetList.empty());
}
