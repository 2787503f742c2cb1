/*
 * Feeds rows of points to BuildStrip and checks the mesh it leaves in the MeshData passed to it. A
 * point that is kept becomes a pair of vertices at 2i and 2i + 1, half its width to either side,
 * and neighbouring pairs are joined by two triangles. The tests read the pairs back for a fixed
 * facing direction, for an eye position, and for rows too short or broken to show a clear
 * direction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/StripMesh.h"

using namespace eng;

namespace {

bool Finite(const MeshData& m) {
    for (Vector3 p : m.positions)
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    return true;
}

TEST(StripMeshTest, ARibbonSpreadsEachPointAcrossItsRunWithItsWidthAndColour) {
    // Along z, lying flat (facing up): the ribbon spreads along x.
    const Color red{1, 0, 0, 1}, clear{0, 0, 1, 0};
    std::vector<StripPoint> points{{{0, 0, 0}, 2, red}, {{0, 0, 1}, 2, red}, {{0, 0, 2}, 0.5f, clear}};
    MeshData m;
    BuildStrip(points, StripFacing::Along(Vector3::Up()), m);
    ASSERT_EQ(m.positions.size(), 6u);
    ASSERT_EQ(m.colors.size(), 6u);
    EXPECT_EQ(m.triangleCount(), 4u);
    for (size_t i = 0; i < 3; ++i) {
        const Vector3 a = m.positions[2 * i], b = m.positions[2 * i + 1];
        EXPECT_NEAR(Vector3::Distance(a, b), points[i].width, 1e-5f);
        EXPECT_NEAR(a.y, 0, 1e-6f);
        EXPECT_NEAR(a.z, points[i].position.z, 1e-6f);
        EXPECT_NEAR(std::fabs(a.x), points[i].width / 2, 1e-6f);
        EXPECT_EQ(m.colors[2 * i], points[i].color);
    }
    // Wound so that each triangle faces the way of its normals.
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        // The cross product of the two edges from a must point to the same side as the normal;
        // swapping b and c would turn its sign.
        const Vector3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                      c = m.positions[m.indices[t + 2]];
        EXPECT_GT(Vector3::Dot(Vector3::Cross(b - a, c - a), m.normals[m.indices[t]]), 0) << t;
        EXPECT_NEAR(std::fabs(m.normals[m.indices[t]].y), 1, 1e-5f);
    }
    EXPECT_NEAR(m.bounds.size().x, 2, 1e-5f);
}

TEST(StripMeshTest, AFacingEyeTurnsTheRibbonAtEveryPoint) {
    // A line along x seen from straight in front (−z) spreads up and down.
    MeshData m;
    // The spread is at right angles to both the line (x) and the view (z), which leaves y, so
    // width 1 puts the first vertex at y = 0.5 or -0.5.
    BuildStrip({{{-1, 0, 0}, 1}, {{1, 0, 0}, 1}}, StripFacing::Toward({0, 0, -10}), m);
    ASSERT_EQ(m.positions.size(), 4u);
    EXPECT_NEAR(std::fabs(m.positions[0].y), 0.5f, 1e-5f);
    EXPECT_NEAR(m.positions[0].z, 0, 1e-5f);
}

TEST(StripMeshTest, DegenerateRowsGiveNoRibbonOrAFiniteOne) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::vector<StripPoint> points;
        size_t vertices;
    };
    // Two vertices are expected for each point kept, and none when fewer than two are kept:
    // dropping the NaN width from three points leaves two, so 4 vertices. Points that coincide
    // still count.
    const Case cases[] = {
        {"no point", {}, 0},
        {"one point", {{{1, 2, 3}, 1}}, 0},
        {"a NaN point is left out", {{{0, 0, 0}, 1}, {{nan, 0, 1}, 1}}, 0},
        {"a NaN width is left out", {{{0, 0, 0}, 1}, {{0, 0, 1}, nan}, {{0, 0, 2}, 1}}, 4},
        {"all points in one place", {{{0, 0, 0}, 1}, {{0, 0, 0}, 1}, {{0, 0, 0}, 1}}, 6},
        {"running along the facing direction", {{{0, 0, 0}, 1}, {{0, 1, 0}, 1}, {{0, 2, 0}, 1}}, 6},
        {"two points, then one on top of the last", {{{0, 0, 0}, 1}, {{0, 0, 1}, 1}, {{0, 0, 1}, 1}}, 6},
    };
    for (const Case& c : cases) {
        MeshData m;
        m.positions.push_back({9, 9, 9});  // replaced, not added to
        BuildStrip(c.points, StripFacing::Along(Vector3::Up()), m);
        EXPECT_EQ(m.positions.size(), c.vertices) << c.what;
        EXPECT_TRUE(Finite(m)) << c.what;
        for (size_t i = 0; i + 1 < m.positions.size(); i += 2)
            EXPECT_NEAR(Vector3::Distance(m.positions[i], m.positions[i + 1]), 1, 1e-5f) << c.what;
    }
}

}  // namespace
