/*
 * Checks raycasts and overlap queries against a fixed scene, covering layer masks, trigger
 * filtering, rotation and the order of results. Most queries run without a single step, straight
 * after the objects are placed. The last test uses a mesh both as a target for a ray and as ground
 * for a falling ball.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "PhysicsFixture.h"

using namespace eng;
using namespace physics_test;

namespace {

// A floor, a wall on layer 8 and a trigger zone in front of the wall.
class QueryTest : public PhysicsTest {
protected:
    void SetUp() override {
        floor = Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
        // Along z the wall spans 4.5 to 5.5 and the zone 1.5 to 2.5. A ray from the origin at
        // height 1 therefore meets the zone after 1.5 and the wall after 4.5, and passes above the
        // floor.
        wall = Box("Wall", {0, 1, 5}, {4, 2, 1});
        wall->set_layer(8);
        zone = Box("Zone", {0, 1, 2}, {4, 2, 1}, true);
    }
    GameObject *floor = nullptr, *wall = nullptr, *zone = nullptr;
};

TEST_F(QueryTest, RaycastFindsTheClosestColliderThatCounts) {
    struct Case {
        const char* name;
        int mask;
        QueryTriggers triggers;
        const char* expected;  // nullptr: no hit
        float distance;
    } cases[] = {
        {"triggers count", Physics::AllLayers, QueryTriggers::Collide, "Zone", 1.5f},
        {"triggers ignored", Physics::AllLayers, QueryTriggers::Ignore, "Wall", 4.5f},
        {"wall masked out", ~Layers::Mask(8), QueryTriggers::Ignore, nullptr, 0},
        {"only the wall layer", Layers::Mask(8), QueryTriggers::Collide, "Wall", 4.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto hit = Physics::Raycast({0, 1, 0}, {0, 0, 1}, 100, c.mask, c.triggers);
        // Checks hit or miss first, since the lines below read the hit and a row that expects none
        // has nothing to read.
        ASSERT_EQ(hit.has_value(), c.expected != nullptr);
        if (!hit) continue;
        EXPECT_EQ(hit->collider->gameObject().name(), c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit->point.z, c.distance, 1e-3f);
        EXPECT_NEAR(hit->normal.z, -1, 1e-3f);
    }
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 1.0f));  // too short
    auto down = Physics::Raycast({3, 10, 0}, {0, -1, 0});         // endless ray
    ASSERT_TRUE(down);
    EXPECT_EQ(down->collider->gameObject().name(), "Floor");
    EXPECT_NEAR(down->distance, 10, 1e-3f);
    EXPECT_EQ(down->rigidbody(), nullptr);
}

TEST_F(QueryTest, RaycastSeesMovedTransformsAtOnce) {
    wall->transform().set_position({0, 1, 8});
    // No step runs after the move. The wall's near face is now at 8 - 0.5 = 7.5, and the old place
    // would give 4.5.
    auto hit = Physics::Raycast({0, 1, 0}, {0, 0, 1}, 100, Layers::Mask(8));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 7.5f, 1e-3f);
}

TEST_F(QueryTest, OverlapBoxIsOrientedAndFiltered) {
    // A long thin box along x misses the wall at z = 5; turned 90 degrees it reaches it.
    Vector3 half{3, 0.25f, 0.25f};
    auto names = [](const std::vector<Collider*>& v) {
        std::vector<std::string> n;
        for (auto* c : v) n.push_back(c->gameObject().name());
        return n;
    };
    // Unturned, the box covers z 3.25 to 3.75, which lies between the zone's end at 2.5 and the
    // wall's face at 4.5.
    EXPECT_EQ(names(Physics::OverlapBox({0, 1, 3.5f}, half)), std::vector<std::string>{});
    // Turned, its long side covers z 0.5 to 6.5 and cuts both. Its lowest point is y = 0.75, so
    // the floor is never among the results, and the wall comes first because it was made first.
    EXPECT_EQ(names(Physics::OverlapBox({0, 1, 3.5f}, half, Quaternion::Euler(0, 90, 0))),
              (std::vector<std::string>{"Wall", "Zone"}));
    EXPECT_EQ(names(Physics::OverlapBox({0, 1, 3.5f}, half, Quaternion::Euler(0, 90, 0), Physics::AllLayers,
                                        QueryTriggers::Ignore)),
              std::vector<std::string>{"Wall"});
    EXPECT_EQ(names(Physics::OverlapBox({0, 1, 3.5f}, half, Quaternion::Euler(0, 90, 0), ~Layers::Mask(8))),
              std::vector<std::string>{"Zone"});
}

TEST_F(QueryTest, OverlapSphereFindsBodiesAndStatics) {
    GameObject* ball = Ball("Ball", {6, 0.5f, 0});
    // From y = 0.5 a radius of 1.5 reaches down to -1, into the floor. The wall ends at x = 2 and
    // the sphere begins at 4.5, so it stays out.
    auto found = Physics::OverlapSphere({6, 0.5f, 0}, 1.5f);
    ASSERT_EQ(found.size(), 2u);  // the floor, then the ball, in the order they were made
    EXPECT_EQ(found[0]->gameObject().name(), "Floor");
    EXPECT_EQ(found[1]->attachedRigidbody(), BodyOf(ball));
    EXPECT_TRUE(Physics::OverlapSphere({6, 5, 0}, 1.0f).empty());
}

TEST_F(PhysicsTest, MeshColliderIsGroundForRaysAndBodies) {
    GameObject* ground = GameObject::Create("Ramp");
    auto* mesh = ground->AddComponent<MeshCollider>();
    ASSERT_TRUE(mesh->SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2}));
    // The list names vertex 7 where there is only one. The call returns false, and the six indices
    // set before must still be there.
    EXPECT_FALSE(mesh->SetMesh({{0, 0, 0}}, {0, 0, 7}));  // bad index: mesh kept
    EXPECT_EQ(mesh->triangles().size(), 6u);
    auto hit = Physics::Raycast({1, 4, 1}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, mesh);
    EXPECT_NEAR(hit->distance, 4, 1e-3f);
    GameObject* ball = Ball("Ball", {0, 2, 0});
    // Two seconds are enough to fall 1.5 units and come to rest, with the centre one radius above
    // the mesh.
    Steps(100);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
}

}  // namespace
