/*
 * Checks Vector3::Slerp against hand-worked vectors, component by component, within 1e-4. Opposite
 * directions have a test of their own, which checks what must hold of the midpoint and not one
 * exact vector.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Vector.h"

using eng::Vector3;

namespace {
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST(VectorSlerpTest, TurnsAlongTheArcAndBlendsTheLength) {
    struct Case {
        Vector3 a, b;
        float t;
        Vector3 expected;
    } cases[] = {
        {{1, 0, 0}, {0, 0, 3}, 0.5f, Vector3(std::sqrt(0.5f), 0, std::sqrt(0.5f)) * 2},  // a quarter turn, length 1 → 3
        {{2, 0, 0}, {4, 0, 0}, 0.25f, {2.5f, 0, 0}},                                     // same direction
        {{1, 0, 0}, {0, 1, 0}, 0, {1, 0, 0}},
        {{1, 0, 0}, {0, 1, 0}, 1, {0, 1, 0}},
        {{0, 0, 0}, {0, 0, 2}, 0.5f, {0, 0, 1}},  // zero start: linear
        {{0, 0, 2}, {0, 0, 0}, 0.5f, {0, 0, 1}},  // zero end: linear
        {{1, 0, 0}, {0, 1, 0}, 7, {0, 1, 0}},     // t is clamped
    };
    for (const Case& c : cases) ExpectNear(Vector3::Slerp(c.a, c.b, c.t), c.expected);
}

TEST(VectorSlerpTest, OppositeDirectionsStayFiniteAndKeepTheLength) {
    // Many arcs join two opposite directions, so x and y are left open. Halfway round any of them
    // the vector must be finite, keep length 2 and have z = 0.
    Vector3 mid = Vector3::Slerp({0, 0, 2}, {0, 0, -2}, 0.5f);
    EXPECT_FALSE(std::isnan(mid.x) || std::isnan(mid.y) || std::isnan(mid.z));
    EXPECT_NEAR(mid.Magnitude(), 2, 1e-4f);
    EXPECT_NEAR(mid.z, 0, 1e-4f);
}
