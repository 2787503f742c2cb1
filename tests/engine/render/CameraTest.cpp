/*
 * Checks the camera component: projecting world points into the view, ordering cameras and
 * choosing the main one, keeping post effects, and reading camera and renderer fields from scene
 * data. The scene tests write JSON into a temporary asset folder, load it by name through the
 * world's scene manager, then look at the objects or at the log. Objects are created in the
 * fixture's world, so that world must exist before the first Create.
 */
#include <gtest/gtest.h>

#include "engine/assets/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "support/TempAssets.h"

using namespace eng;

namespace {
class CameraTest : public ::testing::Test {
protected:
    World world;
    testsupport::TempAssets files;
};
}  // namespace

TEST_F(CameraTest, PointsInFrontProjectIntoTheViewAndBehindGetNegativeDistance) {
    auto* go = GameObject::Create("Cam");
    auto* cam = go->AddComponent<Camera>();
    go->transform().set_position({0, 1, -10});
    // The point is level with the eye and 10 units ahead, so it lands in the middle of the view,
    // with z as its distance.
    Vector3 centre = cam->WorldToViewportPoint({0, 1, 0}, 16.0f / 9.0f);
    EXPECT_NEAR(centre.x, 0.5f, 1e-4f);
    EXPECT_NEAR(centre.y, 0.5f, 1e-4f);
    EXPECT_NEAR(centre.z, 10, 1e-3f);
    Vector3 rightUp = cam->WorldToViewportPoint({1, 2, 0}, 16.0f / 9.0f);
    EXPECT_GT(rightUp.x, 0.5f) << "world +x is to the right of a camera looking along +z";
    EXPECT_GT(rightUp.y, 0.5f);
    // This point is 10 units behind the eye at z -10, and the sign of z is what tells it from one
    // in front.
    EXPECT_LT(cam->WorldToViewportPoint({0, 1, -20}, 1).z, 0);

    // Turned to look along +x, a point on +x sits in the middle.
    go->transform().set_eulerAngles({0, 90, 0});
    // The eye stayed at x 0, so after the quarter turn the point is 5 units straight ahead.
    Vector3 side = cam->WorldToViewportPoint({5, 1, -10}, 1);
    EXPECT_NEAR(side.x, 0.5f, 1e-4f);
    EXPECT_NEAR(side.z, 5, 1e-3f);

    cam->orthographic = true;
    cam->orthographicSize = 2;
    go->transform().set_eulerAngles({0, 0, 0});
    // The eye is at y 1 and the view reaches 2 above it, so y 3 maps to 1.0 whatever the distance.
    EXPECT_NEAR(cam->WorldToViewportPoint({0, 3, 7}, 1).y, 1.0f, 1e-4f)
        << "half height 2 above the eye is the top edge";
}

TEST_F(CameraTest, CamerasDrawLowestDepthFirstAndMainPrefersTheTaggedOne) {
    auto make = [](const char* name, float depth) {
        auto* c = GameObject::Create(name)->AddComponent<Camera>();
        c->depth = depth;
        return c;
    };
    // The cameras are created out of depth order, so creation order alone cannot give the expected
    // list.
    Camera* ui = make("UI", 5);
    Camera* world3d = make("World", -1);
    Camera* off = make("Off", 0);
    off->set_enabled(false);
    Camera* hidden = make("Hidden", 1);
    hidden->gameObject().SetActive(false);
    // A disabled camera and one on an inactive object are both left out.
    EXPECT_EQ(Camera::AllByDepth(), (std::vector<Camera*>{world3d, ui}));
    EXPECT_EQ(Camera::main(), world3d);
    // The tag outweighs depth: this camera draws last and still becomes the main one.
    ui->gameObject().set_tag("MainCamera");
    EXPECT_EQ(Camera::main(), ui);
}

TEST_F(CameraTest, EffectIsFoundOrAddedSwitchedOff) {
    Camera cam;
    PostEffect& sharpen = cam.Effect(PostEffectKind::Sharpen);
    EXPECT_FALSE(sharpen.enabled);
    EXPECT_FLOAT_EQ(sharpen.amount, PostEffect::DefaultAmount(PostEffectKind::Sharpen));
    // The reference is to the stored entry, so the next lookup sees the change and adds no second
    // one.
    sharpen.enabled = true;
    EXPECT_TRUE(cam.Effect(PostEffectKind::Sharpen).enabled);
    EXPECT_EQ(cam.postEffects.size(), 1u);
    // Unlike Effect, FindEffect gives null for a missing kind and adds nothing, so the size stays
    // 1.
    EXPECT_EQ(cam.FindEffect(PostEffectKind::RgbSplit), nullptr);
}

TEST_F(CameraTest, SceneDataSetsCameraAndRendererFields) {
    files.Write("scenes", "Look", R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "fieldOfView": 40,
        "backgroundColor": "#336699FF", "depth": 2, "clearFlags": "DepthOnly",
        "postEffects": [{"kind": "Grayscale", "amount": 0.5}, {"kind": "RgbSplit", "enabled": false, "amount": -30}]}]},
      {"name": "Can", "components": [{"type": "MeshRenderer", "primitive": "Cylinder", "color": [1, 0, 0],
        "castShadows": true, "outlineWidth": 0.05}]},
      {"name": "Rock", "components": [{"type": "MeshRenderer", "mesh": "Props/Rock"}]}]})");
    ASSERT_TRUE(world.scenes().LoadScene("Look"));
    Camera* cam = Camera::main();
    // The lines below use the pointer, so the test has to stop here if no camera was loaded.
    ASSERT_NE(cam, nullptr);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 40);
    // The blue byte 99 in hex is 153, and 153 / 255 is 0.6.
    EXPECT_FLOAT_EQ(cam->backgroundColor.b, 0.6f);
    EXPECT_EQ(cam->clearFlags, CameraClear::DepthOnly);
    ASSERT_EQ(cam->postEffects.size(), 2u);
    // Scene data may spell the kind "Grayscale" and still reach the Greyscale value.
    EXPECT_EQ(cam->postEffects[0].kind, PostEffectKind::Greyscale);
    // An effect listed in data without "enabled" is on, whereas one added through Effect starts
    // off.
    EXPECT_TRUE(cam->postEffects[0].enabled);
    EXPECT_FLOAT_EQ(cam->postEffects[1].amount, -30);
    EXPECT_FALSE(cam->postEffects[1].enabled);

    auto* can = GameObject::Find("Can")->GetComponent<MeshRenderer>();
    EXPECT_EQ(can->primitive, PrimitiveKind::Cylinder);
    EXPECT_TRUE(can->castShadows);
    EXPECT_TRUE(can->hasOutline());
    auto* rock = GameObject::Find("Rock")->GetComponent<MeshRenderer>();
    EXPECT_EQ(rock->primitive, PrimitiveKind::None)
        << "a mesh key without a primitive draws the mesh";
    EXPECT_EQ(rock->mesh, "Props/Rock");
}

TEST_F(CameraTest, UnknownNamesInDataAreReportedAndTheObjectIsLeftOut) {
    files.Write("scenes", "Bad", R"({"objects": [
      {"name": "A", "components": [{"type": "MeshRenderer", "primitive": "Teapot"}]},
      {"name": "B", "components": [{"type": "Camera", "postEffects": [{"kind": "Bloom"}]}]},
      {"name": "C", "components": [{"type": "MeshRenderer", "primitive": "None"}]}]})");
    world.scenes().LoadScene("Bad");
    EXPECT_TRUE(Log::Contains("unknown primitive 'Teapot'"));
    EXPECT_TRUE(Log::Contains("unknown post effect 'Bloom'"));
    EXPECT_TRUE(Log::Contains("neither a primitive nor a mesh"));
    // One bad component drops its whole object, so neither A nor B can be found by name.
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    EXPECT_EQ(GameObject::Find("B"), nullptr);
}
