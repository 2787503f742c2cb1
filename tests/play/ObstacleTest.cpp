/*
 * Checks how level obstacles act on the bodies that touch them: bouncing, slowing, pushing,
 * hurting or breaking. The shared velocity rules are tested first as plain functions. After that,
 * tagged bodies are passed directly to the obstacles' trigger handlers, and the test reads back
 * the velocity, the hearts or the busy flag. The tag decides who is affected, so several tests add
 * a body the obstacle must leave alone.
 */
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "play/Circle.h"
#include "play/Force.h"
#include "play/GrassGroup.h"
#include "play/GrassGroupItem.h"
#include "play/JellyFish.h"
#include "play/ObstacleRules.h"
#include "play/SpikeTrap.h"
#include "play/Spring.h"

using eng::Vector3;

// Only the vertical part changes. It becomes the size of the old vertical speed, but at least 10:
// -4 gives 10, -15 gives 15, 12 stays 12 and 0 gives 10.
TEST(ObstacleRulesTest, BounceAndSlow) {
    struct Case {
        Vector3 in, out;
    } bounces[] = {
        {{1, -4, 2}, {1, 10, 2}},    // slow fall: leaves at 10
        {{1, -15, 2}, {1, 15, 2}},   // fast fall: keeps its speed, upward
        {{0, 12, 0}, {0, 12, 0}},    // already rising fast
        {{0, 0, 3}, {0, 10, 3}},
    };
    for (const Case& c : bounces) {
        SCOPED_TRACE(c.in.y);
        EXPECT_EQ(ObstacleRules::Bounce(c.in), c.out);
    }
    // Two patches of grass: a quarter of the horizontal speed is left.
    Vector3 v = ObstacleRules::SlowHorizontal(ObstacleRules::SlowHorizontal({4, -2, 8}, 0.5f), 0.5f);
    // 4 and 8 halve to 2 and 4, then to 1 and 2; the fall of -2 is left as it was.
    EXPECT_EQ(v, Vector3(1, -2, 2));
}

class ObstacleTest : public LevelFixture {
protected:
    // A body tagged tag with a collider, as the player or the can touches things.
    eng::BoxCollider& Toucher(const char* tag, Vector3 velocity = {}) {
        eng::GameObject* go = eng::GameObject::Create(tag);
        go->set_tag(tag);
        eng::Rigidbody* rb = go->AddComponent<eng::Rigidbody>();
        // Without this, gravity would change the vertical speed while time runs, and the exact
        // comparisons would depend on the number of steps.
        rb->set_useGravity(false);
        rb->set_velocity(velocity);
        return *go->AddComponent<eng::BoxCollider>();
    }
    static Vector3 Velocity(eng::Collider& c) { return c.attachedRigidbody()->velocity(); }
};

TEST_F(ObstacleTest, JellyFishBouncesTheCanEvenWhileWobblingAndSpringsBounceBoth) {
    eng::GameObject* jelly = eng::GameObject::Create("Jelly");
    // The wobble scales this child, which is why its height, not that of the jellyfish itself, is
    // checked for its return to 1.
    eng::GameObject* body = eng::GameObject::Create("Body", &jelly->transform());
    JellyFish* fish = jelly->AddComponent<JellyFish>();
    eng::BoxCollider& can = Toucher("CokeCan", {0, -4, 1});
    fish->OnTriggerEnter(can);
    EXPECT_EQ(Velocity(can), Vector3(0, 10, 1));
    EXPECT_TRUE(fish->isBusy);
    // A new fall is set while isBusy is still true. The flag may hold back a second wobble but
    // must not hold back the bounce.
    can.attachedRigidbody()->set_velocity({0, -15, 0});
    fish->OnTriggerEnter(can);  // still wobbling
    EXPECT_EQ(Velocity(can), Vector3(0, 15, 0));
    Run(0.5f);
    EXPECT_FALSE(fish->isBusy);
    EXPECT_NEAR(body->transform().localScale().y, 1, 1e-4f);

    eng::BoxCollider& other = Toucher("Untagged", {0, -4, 0});
    fish->OnTriggerEnter(other);
    EXPECT_EQ(Velocity(other), Vector3(0, -4, 0));

    Spring* spring = eng::GameObject::Create("Spring")->AddComponent<Spring>();
    eng::BoxCollider& p = Toucher("Player", {2, -3, 0});
    spring->OnTriggerEnter(p);  // no animator: still bounces
    EXPECT_EQ(Velocity(p), Vector3(2, 10, 0));
    spring->OnTriggerEnter(other);
    EXPECT_EQ(Velocity(other), Vector3(0, -4, 0));
}

// A hit costs 2 hearts and each trap hits once. Trap a takes 5 to 3 and its second contact does
// nothing; trap b then takes 3 to 1. Starting at 5 keeps the player above 0 throughout.
TEST_F(ObstacleTest, SpikesHurtOncePerSpikeObject) {
    MakeController();
    eng::BoxCollider& pc = Toucher("Player");
    Player* p = pc.gameObject().AddComponent<Player>();
    world->RunFrames(1);
    p->MaxHearts = 5;
    p->Hearts = 5;
    SpikeTrap* a = eng::GameObject::Create("SpikeA")->AddComponent<SpikeTrap>();
    SpikeTrap* b = eng::GameObject::Create("SpikeB")->AddComponent<SpikeTrap>();
    a->OnTriggerEnter(pc);
    a->OnTriggerEnter(pc);
    EXPECT_EQ(p->Hearts, 3);
    b->OnTriggerEnter(pc);
    EXPECT_EQ(p->Hearts, 1);
    SpikeTrap* c = eng::GameObject::Create("SpikeC")->AddComponent<SpikeTrap>();
    c->OnTriggerEnter(Toucher("CokeCan"));
    // Contact with the can must not use up the trap's single hit.
    EXPECT_FALSE(c->hasHit);
}

TEST_F(ObstacleTest, PushZonePushesThePlayerAndTheCanEachStepOnlyThem) {
    eng::GameObject* zone = eng::GameObject::Create("Wind");
    Force* f = zone->AddComponent<Force>();  // forward is +z
    eng::BoxCollider& can = Toucher("CokeCan");
    eng::BoxCollider& p = Toucher("Player");
    eng::BoxCollider& other = Toucher("Untagged");
    // The bodies are set 10 apart so that they do not collide; any speed they gain then comes from
    // the zone.
    p.transform().set_position({10, 0, 0});
    other.transform().set_position({20, 0, 0});
    // The handler is called once per frame for each body, standing in for lasting contact. Can and
    // player get the same number of calls, so their speeds must agree.
    for (int i = 0; i < 5; ++i) {
        world->RunFrames(1);
        f->OnTriggerStay(can);
        f->OnTriggerStay(p);
        f->OnTriggerStay(other);
    }
    // Gives the physics time to apply the last pushes before the velocities are read.
    Run(0.1f);
    EXPECT_GT(Velocity(can).z, 0.1f);
    EXPECT_NEAR(Velocity(can).z, Velocity(p).z, 1e-4f);
    EXPECT_FLOAT_EQ(Velocity(other).z, 0);
}

TEST_F(ObstacleTest, GrassSlowsOnlyTheCanAndTuftsWobbleOnce) {
    GrassGroup* grass = eng::GameObject::Create("Grass")->AddComponent<GrassGroup>();
    eng::BoxCollider& can = Toucher("CokeCan", {4, -1, 8});
    eng::BoxCollider& p = Toucher("Player", {4, 0, 8});
    grass->OnTriggerEnter(can);
    grass->OnTriggerEnter(p);
    EXPECT_EQ(Velocity(can), Vector3(2, -1, 4));
    EXPECT_EQ(Velocity(p), Vector3(4, 0, 8));

    // Unlike the grass patch, which leaves the player's speed alone, a tuft does react to the
    // player, though only by wobbling.
    GrassGroupItem* tuft = eng::GameObject::Create("Tuft")->AddComponent<GrassGroupItem>();
    tuft->OnTriggerEnter(p);
    EXPECT_TRUE(tuft->isBusy);
    Run(0.7f);
    EXPECT_FALSE(tuft->isBusy);
}

// Break has to cope with a missing ScoreItem, so the second pass builds the same ring without one.
TEST_F(ObstacleTest, RingBreaksWithAndWithoutAScoreItem) {
    for (bool withScore : {true, false}) {
        eng::GameObject* root = eng::GameObject::Create("Ring");
        auto child = [&](const char* name, eng::GameObject* parent) {
            return eng::GameObject::Create(name, &parent->transform());
        };
        eng::GameObject* fast = child("Fast", root);
        eng::GameObject* slow = child("Slow", root);
        eng::GameObject* ring = child("Circle", root);
        // Carries the same name as its parent, so a lookup by name alone could hit the wrong one
        // of the two. Break must hide this inner object and keep the outer one.
        eng::GameObject* whole = child("Circle", ring);
        eng::GameObject* broken = child("CircleBreak", ring);
        broken->SetActive(false);
        eng::GameObject* score = withScore ? child("ScoreItem", root) : nullptr;
        root->AddComponent<Circle>()->Break();
        EXPECT_FALSE(fast->activeSelf());
        EXPECT_FALSE(slow->activeSelf());
        EXPECT_FALSE(whole->activeSelf());
        EXPECT_TRUE(broken->activeSelf());
        // The outer ring is the parent of the broken pieces. Were it inactive, they would not be
        // seen, even though their own activeSelf is true.
        EXPECT_TRUE(ring->activeSelf());
        if (score) {
            EXPECT_FALSE(score->activeSelf());
        }
    }
}
