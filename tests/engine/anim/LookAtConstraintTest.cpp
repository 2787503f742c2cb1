/*
 * Checks, case by case, which way an object with a LookAtConstraint faces after one frame, given
 * two weighted sources and the active flag.
 */
#include <gtest/gtest.h>

#include "engine/anim/LookAtConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using namespace eng;

namespace {

// The expected direction need not have unit length, and is ignored when no turn is expected.
struct Case {
    float weightA, weightB;
    bool active;
    bool expectTurn;
    Vector3 expectForward;
};

}  // namespace

// With weights 3 and 1 the mean x is (-5 * 3 + 5 * 1) / 4 = -2.5.
TEST(LookAtConstraint, FacesTheWeightedMeanOfItsSourcesWhileActive) {
    const Case cases[] = {
        {1, 1, true, true, {0, 0, 1}},       // between (-5, 0, 5) and (5, 0, 5)
        {1, 0, true, true, {-1, 0, 1}},      // weight 0 takes no part
        {3, 1, true, true, {-2.5f, 0, 5}},   // three quarters toward A
        {0, 0, true, false, {}},             // no source counts: rotation kept
        {1, 1, false, false, {}},            // inactive
    };
    for (const Case& c : cases) {
        World world;
        GameObject* a = GameObject::Create("A");
        a->transform().set_position({-5, 0, 5});
        GameObject* b = GameObject::Create("B");
        b->transform().set_position({5, 0, 5});
        auto* look = GameObject::Create("Looker")->AddComponent<LookAtConstraint>();
        look->sources = {{a, c.weightA}, {b, c.weightB}};
        look->constraintActive = c.active;
        // Starts facing -Z, away from both sources, so a kept rotation cannot pass for a turn.
        look->transform().set_eulerAngles({0, 180, 0});
        world.RunFrames(1);
        const Vector3 forward = look->transform().forward();
        const Vector3 expect = c.expectTurn ? c.expectForward.Normalized() : Vector3{0, 0, -1};
        // Height is not compared, since the sources and the looker are at y 0.
        EXPECT_NEAR(forward.x, expect.x, 1e-3f) << c.weightA << "/" << c.weightB << " " << c.active;
        EXPECT_NEAR(forward.z, expect.z, 1e-3f) << c.weightA << "/" << c.weightB << " " << c.active;
    }
}
