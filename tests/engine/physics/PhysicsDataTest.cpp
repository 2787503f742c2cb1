/*
 * Loads physics components from JSON templates, checks the values that arrive, and checks that a
 * whole scene repeats itself exactly. Templates are written to temporary files, loaded through the
 * world's assets and instantiated, and the copies are then stepped like any other object. Bad
 * values are expected to show up in the log under the offending name. The repeat test builds the
 * same scene in two separate worlds and compares the final positions.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterMovement.h"
#include "engine/physics/MeshCollider.h"
#include "PhysicsFixture.h"
#include "support/TempAssets.h"

using namespace eng;
using namespace physics_test;

namespace {

// Constraints may be given by name or by number; this pair must load as FreezePositionX together
// with FreezeRotationX. KickZone has a collider but no body, so it has to join the Hero's.
const char* kHero = R"({"name": "Hero", "position": [0, 0.5, 0],
  "components": [
    {"type": "Rigidbody", "mass": 2, "drag": 0.5, "angularDrag": 0.2, "useGravity": true,
     "constraints": ["FreezePositionX", 16], "collisionDetectionMode": "Continuous"},
    {"type": "CapsuleCollider", "radius": 0.4, "height": 1.8, "center": [0, 0.9, 0]},
    {"type": "CharacterMovement", "speed": 7, "acceleration": 30, "deceleration": 20,
     "jumpImpulse": 16, "jumpToleranceTime": 0.2}],
  "children": [{"name": "KickZone", "position": [0, 0.5, 0.5],
    "components": [{"type": "BoxCollider", "size": [1, 1, 0.5], "isTrigger": true}]}]})";

// Two triangles share the diagonal from vertex 0 to vertex 2. In the order 0, 2, 1 the cross
// product of the edges points up, toward the characters that stand on the mesh.
const char* kFloor = R"({"name": "Floor", "components": [{"type": "MeshCollider",
  "vertices": [[-9, 0, -9], [9, 0, -9], [9, 0, 9], [-9, 0, 9]], "triangles": [0, 2, 1, 0, 3, 2]}]})";

TEST(PhysicsDataTest, ComponentsLoadFromTemplatesAndCopiesSimulateOnTheirOwn) {
    World world;
    testsupport::TempAssets files;
    files.Write("templates", "Hero", kHero);
    files.Write("templates", "Floor", kFloor);
    GameObject::Instantiate(*world.assets().LoadTemplate("Floor"));
    GameObject* tpl = world.assets().LoadTemplate("Hero");
    ASSERT_NE(tpl, nullptr);
    // Both copies come from one template and stand four units apart, so neither touches the other
    // and any shared state would show as one copy reacting to the other's input.
    GameObject* a = GameObject::Instantiate(*tpl, {-2, 0.5f, 0}, Quaternion::Identity());
    GameObject* b = GameObject::Instantiate(*tpl, {2, 0.5f, 0}, Quaternion::Identity());

    auto* rb = a->GetComponent<Rigidbody>();
    EXPECT_EQ(rb->mass(), 2);
    EXPECT_EQ(rb->drag(), 0.5f);
    EXPECT_EQ(rb->angularDrag(), 0.2f);
    EXPECT_EQ(rb->constraints(), RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotationX);
    EXPECT_EQ(rb->collisionDetectionMode(), CollisionDetectionMode::Continuous);
    auto* cap = a->GetComponent<CapsuleCollider>();
    EXPECT_EQ(cap->radius(), 0.4f);
    EXPECT_EQ(cap->height(), 1.8f);
    EXPECT_EQ(cap->center(), (Vector3{0, 0.9f, 0}));
    auto* move = a->GetComponent<CharacterMovement>();
    EXPECT_EQ(move->speed(), 7);
    EXPECT_EQ(move->jumpToleranceTime(), 0.2f);
    // The movement must use the Rigidbody the template describes; with another body, the mass and
    // constraints loaded above would not apply to it.
    EXPECT_EQ(move->body(), rb);
    auto* zone = a->transform().Find("KickZone")->gameObject().GetComponent<BoxCollider>();
    EXPECT_TRUE(zone->isTrigger());
    EXPECT_EQ(zone->size(), (Vector3{1, 1, 0.5f}));
    EXPECT_EQ(zone->attachedRigidbody(), rb);

    world.RunUntil([&] { return move->isGrounded(); }, 2, kStep);
    move->set_jump(true);  // only the first copy jumps: impulse 16 on mass 2
    world.RunFrames(1, kStep);
    EXPECT_NEAR(rb->velocity().y, 8 - 9.81f * kStep, 1e-3f);
    EXPECT_TRUE(b->GetComponent<CharacterMovement>()->isGrounded());
}

TEST(PhysicsDataTest, BadValuesAreReportedByName) {
    World world;
    testsupport::TempAssets files;
    // Each row holds one bad value and the text the log must contain. The last row has a single
    // vertex, so 0 is the only valid index and 3 is out of range.
    struct Case {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"components": [{"type": "Rigidbody", "constraints": ["FreezeEverything"]}]})",
         "unknown constraint FreezeEverything"},
        {R"({"components": [{"type": "Rigidbody", "collisionDetectionMode": "Magic"}]})",
         "unknown collisionDetectionMode Magic"},
        {R"({"components": [{"type": "MeshCollider", "vertices": [[0, 0, 0]], "triangles": [0, 0, 3]}]})",
         "bad triangle list"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A new key for each row gives every template its own file, so no row can be answered by a
        // template loaded before.
        std::string key = "Bad" + std::to_string(n++);
        files.Write("templates", key, c.json);
        world.assets().LoadTemplate(key);
        EXPECT_TRUE(Log::Contains(c.message)) << c.message;
    }
}

// A pile of bodies and a walking character, stepped in a fresh world.
std::vector<Vector3> RunScene() {
    // Local to the function, so the first scene is gone before the second is built and nothing
    // carries over between runs.
    World world;
    Box("Floor", {0, -0.5f, 0}, {30, 1, 30});
    Box("Ramp", {3, 1, 0}, {4, 0.2f, 4})->transform().set_rotation(Quaternion::Euler(0, 0, 20));
    std::vector<GameObject*> things;
    for (int i = 0; i < 12; ++i) {
        things.push_back(i % 2 ? Ball("Ball", {2.0f + 0.3f * i, 4.0f + i, 0.2f * i})
                               : Box("Crate", {2.0f + 0.3f * i, 4.0f + i, -0.2f * i}, {0.6f, 0.6f, 0.6f}));
        // Even numbers are crates, and Box gives them only a collider, so the body is added here.
        // Ball already brings its own.
        if (!(i % 2)) things.back()->AddComponent<Rigidbody>();
    }
    GameObject* hero = GameObject::Create("Hero");
    hero->transform().set_position({-5, 0, 0});
    hero->AddComponent<CharacterMovement>()->set_moveDirection({1, 0, 0.2f});
    things.push_back(hero);
    // Frames of 1/60 s are shorter than the 0.02 s step, so frames and steps do not line up, and
    // how leftover time is carried over has to repeat too.
    world.RunFor(4, 1.0f / 60);
    std::vector<Vector3> out;
    for (GameObject* g : things) out.push_back(g->transform().position());
    return out;
}

TEST(PhysicsDataTest, SameInputsGiveTheSameResults) {
    std::vector<Vector3> first = RunScene();
    std::vector<Vector3> second = RunScene();
    ASSERT_EQ(first.size(), second.size());
    // Compared without a tolerance, because near results would already mean that the two runs had
    // diverged.
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << i;
}

}  // namespace
