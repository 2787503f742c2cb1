#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/LoadContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/RenderList.h"

using namespace eng;

namespace {

class LineRendererTest : public ::testing::Test {
protected:
    LineRenderer* Line(Vector3 position, Vector3 euler) {
        GameObject* go = GameObject::Create("Line");
        go->transform().set_position(position);
        go->transform().set_eulerAngles(euler);
        return go->AddComponent<LineRenderer>();
    }
    World world;
};

TEST_F(LineRendererTest, PointsAreCountedAndSetOneByOneAndBadOnesChangeNothing) {
    LineRenderer* line = Line({}, {});
    line->set_positionCount(2);
    line->SetPosition(1, {0, 0, 1});
    // Growing keeps the points already set and adds new ones at the end.
    line->set_positionCount(3);
    EXPECT_EQ(line->GetPosition(1), (Vector3{0, 0, 1}));
    EXPECT_EQ(line->GetPosition(2), Vector3{}) << "a new point starts at the origin";
    Log::Clear();
    line->set_positionCount(-1);
    // With three points the valid indexes are 0 to 2, so both calls are refused, and reading index
    // 3 gives a zero vector.
    line->SetPosition(3, {5, 5, 5});
    line->SetPosition(-1, {5, 5, 5});
    EXPECT_EQ(line->positionCount(), 3);
    EXPECT_EQ(line->GetPosition(3), Vector3{});
    EXPECT_TRUE(Log::Contains("point count -1 refused"));
    EXPECT_TRUE(Log::Contains("no point 3 of 3"));
    line->set_positionCount(1);
    EXPECT_EQ(line->positions().size(), 1u);
}

TEST_F(LineRendererTest, ALineInItsOwnSpaceIsDrawnWhereItsObjectIsAndBakedWhereItsPointsAre) {
    // Turned +90° about x, a line with points in the object's y-z plane runs
    // along the world's z and lies flat, spread along x.
    LineRenderer* line = Line({1, 2, 3}, {90, 0, 0});
    line->useWorldSpace = false;
    line->alignment = LineAlignment::TransformZ;
    line->width = 2;
    line->endColor = {0, 0, 1, 1};
    line->SetPositions({{0, 0, 0}, {0, 4, 0}});
    MeshData baked;
    line->BakeMesh(baked);
    // Each of the two points becomes two vertices, one on either edge, so vertices 2 and 3 belong
    // to the second point at y 4. Width 2 puts them 1 to each side.
    ASSERT_EQ(baked.positions.size(), 4u);
    EXPECT_NEAR(baked.positions[2].y, 4, 1e-5f) << "in the object's own space";
    // The absolute value leaves open which edge is written first.
    EXPECT_NEAR(std::fabs(baked.positions[2].x), 1, 1e-5f);

    MeshLibrary meshes;
    RenderList list;
    list.Gather(meshes, "/nonexistent");
    ASSERT_EQ(list.strips.size(), 1u);
    const StripItem& strip = list.strips[0];
    ASSERT_EQ(strip.points.size(), 2u);
    EXPECT_NEAR(strip.points[1].position.x, 1, 1e-5f);
    EXPECT_NEAR(strip.points[1].position.y, 2, 1e-5f);
    // The local point (0, 4, 0) turns into (0, 0, 4), and adding the position (1, 2, 3) gives (1,
    // 2, 7).
    EXPECT_NEAR(strip.points[1].position.z, 7, 1e-5f);
    EXPECT_NEAR(std::fabs(strip.FacingFor({0, 100, 0}).normal.y), 1, 1e-5f) << "faces up, not the eye";
    EXPECT_EQ(strip.points[1].width, 2);
    EXPECT_EQ(strip.points[0].color, Color::White());
    EXPECT_EQ(strip.points[1].color, (Color{0, 0, 1, 1})) << "the colour blends to the end";

    line->set_positionCount(1);
    // Gathering replaces the former contents of the list, so the strip from the first gather must
    // be gone.
    list.Gather(meshes, "/nonexistent");
    EXPECT_TRUE(list.strips.empty()) << "one point draws nothing";
}

TEST_F(LineRendererTest, ABakedRibbonAsACollisionMeshHoldsABallUp) {
    LineRenderer* line = Line({0, 0, 0}, {90, 0, 0});
    line->useWorldSpace = false;
    line->alignment = LineAlignment::TransformZ;
    line->width = 3;
    line->SetPositions({{0, -2, 0}, {0, 0, 0}, {0, 2, 0}});
    GameObject* ground = GameObject::Create("Ground");
    // The baked mesh is in the line's own space, so the ground needs the same rotation to lie
    // flat.
    ground->transform().set_rotation(line->transform().rotation());
    auto* collider = ground->AddComponent<MeshCollider>();
    MeshData baked;
    line->BakeMesh(baked);
    ASSERT_TRUE(collider->SetMesh(baked));
    // Three points make two segments of two triangles each, which is four triangles or 12 indices.
    EXPECT_EQ(collider->triangles().size(), 12u);
    GameObject* ball = GameObject::Create("Ball");
    ball->transform().set_position({0.5f, 2, 0.5f});
    ball->AddComponent<SphereCollider>()->set_radius(0.5f);
    ball->AddComponent<Rigidbody>();
    // 100 steps of 0.02 are two seconds, time for the ball to land and come to rest with its
    // centre one radius above the ribbon.
    world.RunFrames(100, 0.02f);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
}

TEST_F(LineRendererTest, ARibbonLyingAcrossItsZAxisCatchesShadowsAtItsOwnHeight) {
    // A hump along the world's z, 2 wide, up to 1 high; a camera-facing line catches none.
    LineRenderer* hump = Line({0, 0, 0}, {90, 0, 0});
    hump->useWorldSpace = false;
    hump->alignment = LineAlignment::TransformZ;
    hump->width = 2;
    hump->SetPositions({{0, 0, 0}, {0, 2, -1}, {0, 4, 0}});  // (0, 0, 0), (0, 1, 2), (0, 0, 4) in the world
    LineRenderer* facing = Line({10, 0, 0}, {});
    facing->SetPositions({{-1, 0.5f, 0}, {1, 0.5f, 0}});
    // The four casters stand over the first slope, over the top, over the camera-facing line, and
    // at height 0.2 beneath the hump's top at 1. Only the first two have a ribbon below them that
    // can catch a shadow.
    for (Vector3 at : {Vector3{0.5f, 3, 1}, Vector3{0, 3, 2}, Vector3{10, 3, 0}, Vector3{0, 0.2f, 2}}) {
        GameObject* caster = GameObject::Create("Caster");
        caster->transform().set_position(at);
        caster->AddComponent<BlobShadow>();
    }
    MeshLibrary meshes;
    RenderList list;
    list.Gather(meshes, "/nonexistent");
    ASSERT_EQ(list.shadows.size(), 2u) << "none beside the lying ribbon, none under the hump's top";
    // The slope rises from 0 to 1 between z 0 and z 2, so at z 1 it is 0.5 high; the shadow lies
    // 0.02 above it.
    EXPECT_NEAR(list.shadows[0].position.y, 0.5f + 0.02f, 1e-4f) << "half way up its first slope";
    EXPECT_NEAR(list.shadows[1].position.y, 1 + 0.02f, 1e-4f) << "on its top";
}

TEST_F(LineRendererTest, LoadsItsSettingsAndRefusesAnUnknownAlignment) {
    LineRenderer* line = Line({}, {});
    LoadContext ctx("test");
    line->Load(nlohmann::json::parse(R"({"useWorldSpace": false, "width": 0.5, "color": [1, 0, 0], "endColor": [0, 0, 1],
        "alignment": "TransformZ", "positions": [[0, 0, 0], [1, 2, 3]]})"), ctx);
    EXPECT_FALSE(line->useWorldSpace);
    EXPECT_EQ(line->width, 0.5f);
    EXPECT_EQ(line->startColor, (Color{1, 0, 0, 1}));
    EXPECT_EQ(line->endColor, (Color{0, 0, 1, 1}));
    EXPECT_EQ(line->alignment, LineAlignment::TransformZ);
    EXPECT_EQ(line->GetPosition(1), (Vector3{1, 2, 3}));
    EXPECT_FALSE(ctx.failed());
    line->Load(nlohmann::json::parse(R"({"alignment": "Sideways", "positions": [[0, 0]]})"), ctx);
    // Loading goes on after the first bad setting, so both errors are collected, the alignment's
    // before the point's.
    ASSERT_EQ(ctx.errors().size(), 2u);
    EXPECT_NE(ctx.errors()[0].find("unknown alignment 'Sideways'"), std::string::npos);
    EXPECT_NE(ctx.errors()[1].find("a point is not [x, y, z]"), std::string::npos);
}

}  // namespace
