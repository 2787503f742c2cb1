// A trail lays points behind its moving object while it emits, each living its
// trail time; the frame's ribbon runs from the oldest point (thin, faded) to
// the object (full width and colour) and faces the camera.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/RenderList.h"
#include "engine/render/TrailRenderer.h"

using namespace eng;

namespace {

class TrailRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        go = GameObject::Create("Fin");
        trail = go->AddComponent<TrailRenderer>();
        trail->time = 1;
        trail->minVertexDistance = 0.5f;
        trail->startWidth = 2;
        trail->endWidth = 0;
    }
    // Moves the object along z at speed for seconds, a frame of 0.1 s at a time.
    void Swim(float speed, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) {
            go->transform().set_position(go->transform().position() + Vector3{0, 0, speed * 0.1f});
            world.RunFrames(1, 0.1f);
        }
    }
    World world;
    GameObject* go = nullptr;
    TrailRenderer* trail = nullptr;
};

TEST_F(TrailRendererTest, PointsAreLaidWhileEmittingAndLiveTheTrailTime) {
    Swim(10, 0.5f);
    EXPECT_EQ(trail->points().size(), 5u) << "one a frame, a unit apart";
    Swim(0.2f, 0.3f);
    EXPECT_EQ(trail->points().size(), 5u) << "closer than minVertexDistance: no new point";
    trail->emitting = false;
    Swim(10, 0.5f);
    EXPECT_LE(trail->points().size(), 3u) << "nothing new, and the oldest age out";
    Swim(10, 1);
    EXPECT_TRUE(trail->points().empty());
    trail->emitting = true;
    Swim(10, 0.3f);
    trail->time = 0.1f;  // a shorter time gives a shorter trail at once
    world.RunFrames(1, 0.1f);
    EXPECT_LE(trail->points().size(), 2u);
}

TEST_F(TrailRendererTest, TheRibbonNarrowsAndFadesWithAgeAndFacesTheCamera) {
    Swim(10, 0.5f);
    const float now = Time::time();
    const std::vector<StripPoint> ribbon = trail->WorldPoints(now);
    ASSERT_EQ(ribbon.size(), trail->points().size() + 1);
    EXPECT_EQ(ribbon.back().position, go->transform().position());
    EXPECT_FLOAT_EQ(ribbon.back().width, 2);
    EXPECT_FLOAT_EQ(ribbon.back().color.a, 1);
    EXPECT_LT(ribbon.front().width, ribbon.back().width);
    EXPECT_LT(ribbon.front().color.a, 1);
    for (size_t i = 1; i < ribbon.size(); ++i) EXPECT_GE(ribbon[i].width, ribbon[i - 1].width);

    MeshLibrary meshes;
    RenderList list;
    list.Gather(meshes, "/nonexistent");
    ASSERT_EQ(list.strips.size(), 1u);
    EXPECT_TRUE(list.strips[0].facing.towardEye);
    EXPECT_EQ(list.strips[0].points.size(), ribbon.size());
    trail->Clear();
    list.Gather(meshes, "/nonexistent");
    EXPECT_TRUE(list.strips.empty()) << "an empty trail draws nothing";
}

}  // namespace
