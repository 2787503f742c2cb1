/*
 * Checks what one gather collects from the world for drawing: visible items, blob shadows,
 * cameras, picture targets, light and scene settings. The fixture's helpers place boxes and gather
 * into one reused list, so a second gather in a test shows that old results are replaced. Objects
 * are found through the world, not handed over, which is why a test only has to create them before
 * it gathers. The last test stands apart and covers reading a render texture from JSON.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderList.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"

#include <nlohmann/json.hpp>

using namespace eng;

namespace {
class RenderListTest : public ::testing::Test {
protected:
    // The renderer keeps its default shape, a box of side 1, so the scale is the box's full size
    // and the position its centre.
    MeshRenderer* Box(const char* name, Vector3 pos, Vector3 scale) {
        auto* go = GameObject::Create(name);
        go->transform().set_position(pos);
        go->transform().set_localScale(scale);
        return go->AddComponent<MeshRenderer>();
    }
    // The asset folder does not exist, so a mesh that has to come from a file cannot be opened,
    // while the built-in shapes still draw.
    void Gather() { list.Gather(meshes, "/nonexistent"); }

    World world;
    MeshLibrary meshes;
    RenderList list;
};
}  // namespace

TEST_F(RenderListTest, VisibleRenderersAreListedWithWorldBoundsAndHiddenOnesAreNot) {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    Box("Off", {0, 0, 0}, {1, 1, 1})->set_enabled(false);
    Box("Hidden", {0, 0, 0}, {1, 1, 1})->gameObject().SetActive(false);
    Gather();
    ASSERT_EQ(list.items.size(), 1u);
    // The centre is at -0.5 with a height of 1, so the top is at 0; a width of 20 puts the left
    // side at -10.
    EXPECT_FLOAT_EQ(list.items[0].worldBounds.max.y, 0);
    EXPECT_FLOAT_EQ(list.items[0].worldBounds.min.x, -10);
}

TEST_F(RenderListTest, ShadowsLieOnTheHighestSurfaceBelowAndFadeWithHeight) {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    Box("Step", {3, 0.5f, 0}, {2, 1, 2});   // top at y 1
    Box("Overhead", {0, 8, 0}, {2, 1, 2});  // above the caster: not a floor
    Box("Low", {0, 0.5f, 0}, {1, 1, 1})->castShadows = true;
    auto* ball = GameObject::Create("Ball");
    ball->transform().set_position({3, 3, 0});
    ball->AddComponent<BlobShadow>()->radius = 0.4f;
    auto* far = GameObject::Create("Far");
    far->transform().set_position({-3, 50, 0});
    far->AddComponent<BlobShadow>();
    Gather();
    ASSERT_EQ(list.shadows.size(), 2u) << "a caster higher than maxDistance drops no shadow";
    const ShadowBlob& low = list.shadows[0];
    EXPECT_NEAR(low.position.y, 0.02f, 1e-4f)
        << "resting on the ground: the caster itself is not its floor";
    EXPECT_NEAR(low.opacity, 0.45f, 1e-4f);
    const ShadowBlob& onStep = list.shadows[1];
    EXPECT_NEAR(onStep.position.y, 1.02f, 1e-4f);
    // The ball at y 3 is 2 above the step's top at 1. Over a reach of 10 that takes a fifth off
    // the opacity of 0.5, leaving 0.4.
    EXPECT_NEAR(onStep.opacity, 0.5f * (1 - 2.0f / 10), 1e-4f);
    // The shadow also spreads with height, beyond the radius set on the caster.
    EXPECT_GT(onStep.radius, 0.4f);
}

TEST_F(RenderListTest, AShadowHungAboveACharacterFallsPastItOntoTheGround) {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    auto* character = GameObject::Create("Character");
    auto* body = Box("Body", {0, 0.8f, 0}, {0.6f, 1.6f, 0.6f});
    body->castShadows = true;
    // Sharing a parent is what ties the body to the hung shadow. The body's top is at 1.6, so the
    // shadow would rest there if the body counted as a floor.
    body->transform().SetParent(&character->transform());
    auto* above = GameObject::Create("Shadow");
    above->transform().SetParent(&character->transform());
    above->transform().set_localPosition({0, 3, 0});
    above->AddComponent<BlobShadow>();
    Gather();
    // The body casts one shadow and the object hung above it the other.
    ASSERT_EQ(list.shadows.size(), 2u);
    for (const ShadowBlob& b : list.shadows)
        EXPECT_NEAR(b.position.y, 0.02f, 1e-4f) << "on the ground, not on the character's head";
}

TEST_F(RenderListTest, WhatStandsBetweenACameraAndItsFocusIsMarkedForThatCamera) {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    auto* player = GameObject::Create("Player");
    Box("Body", {0, 0.8f, 0}, {0.6f, 1.6f, 0.6f})->transform().SetParent(&player->transform());
    auto* eye = GameObject::Create("Eye");
    eye->transform().set_position({0, 4, -6});
    auto* follow = eye->AddComponent<Camera>();
    follow->focus = player;
    auto* other = GameObject::Create("Other")->AddComponent<Camera>();
    // The greater depth puts this camera after the following one, which has to stay at the front
    // of the list.
    other->depth = 1;
    // Sight lines run from (0, 4, -6) to the body's feet, middle and head,
    // which pass z = -3 at heights 2.16, 2.4 and 2.72.
    Box("Puff", {0, 2.4f, -3}, {1.6f, 1.6f, 1.6f});
    // It reaches from 2.67 to 2.77, so it blocks the line to the head and misses the other two,
    // which is not enough to be marked.
    Box("Pebble", {0, 2.72f, -3}, {0.1f, 0.1f, 0.1f});  // crosses one line only
    Box("Beside", {3, 2.4f, -3}, {1.6f, 1.6f, 1.6f});
    // This box starts at z 2, beyond the body at z 0, so no sight line reaches it.
    Box("Behind", {0, 0.8f, 3}, {2, 2, 2});
    Gather();
    ASSERT_EQ(list.cameras.front(), follow);
    for (const DrawItem& item : list.items) {
        const std::string& name = item.transform->gameObject().name();
        // The puff covers heights 1.6 to 3.2 and so crosses all three lines; everything else, the
        // body and ground included, stays at 0.
        EXPECT_EQ(item.hidesFocus, name == "Puff" ? 1u : 0u) << name;
    }
    // An inactive focus has nothing to be hidden, so the next gather must drop the marks.
    player->SetActive(false);
    Gather();
    for (const DrawItem& item : list.items) EXPECT_EQ(item.hidesFocus, 0u);
}

TEST_F(RenderListTest, SceneSettingsSwitchShadowsOffAndSetTheLook) {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    // This caster would drop a shadow by default, so an empty list can only come from the setting.
    Box("Low", {0, 0.5f, 0}, {1, 1, 1})->castShadows = true;
    auto* sun = GameObject::Create("Sun");
    sun->transform().set_eulerAngles({90, 0, 0});
    sun->AddComponent<Light>()->intensity = 0.8f;
    auto* settings = GameObject::Create("Settings")->AddComponent<RenderSettings>();
    settings->ambientColor = {0.1f, 0.2f, 0.3f, 1};
    settings->shadows = false;
    Gather();
    EXPECT_TRUE(list.shadows.empty());
    EXPECT_FLOAT_EQ(list.ambient.g, 0.2f);
    EXPECT_NEAR(list.light.direction.y, -1, 1e-4f)
        << "pitched 90 degrees down, the light shines straight down";
    EXPECT_FLOAT_EQ(list.light.intensity, 0.8f);

    // Disabled settings count as none at all, so the caster's shadow comes back.
    settings->set_enabled(false);
    Gather();
    EXPECT_EQ(list.shadows.size(), 1u) << "without enabled settings the defaults hold, shadows on";
}

TEST_F(RenderListTest, AMissingMeshAssetIsReportedOnceAndDrawsNothing) {
    auto* r = Box("Rock", {}, {1, 1, 1});
    // Without a built-in shape the renderer depends on its mesh key.
    r->primitive = PrimitiveKind::None;
    r->mesh = "Props/Rock";
    Gather();
    // The second gather shows that the failure is remembered, as the message is still counted
    // once.
    Gather();
    EXPECT_TRUE(list.items.empty());
    EXPECT_EQ(Log::Count("Props/Rock.obj: cannot be opened"), 1u);
    // A key with ".." is turned down as a key, with a message of its own, and not reported as a
    // file that cannot be opened.
    r->mesh = "../secret";
    Gather();
    EXPECT_TRUE(Log::Contains("mesh '../secret': not a valid mesh key"));
}

TEST_F(RenderListTest, RenderScaleIsTheSceneSettingTimesTheDisplaysWithinBounds) {
    struct Case {
        float scene, display, expected;
    };
    // The product is held between 0.25 and 1: 1 x 2 comes down to 1, 0.3 x 0.3 = 0.09 goes up to
    // 0.25, and 0.8 x 0.5 = 0.4 stays.
    const Case cases[] = {
        {1, 1, 1}, {0.5f, 1, 0.5f}, {0.8f, 0.5f, 0.4f}, {1, 2, 1}, {0.3f, 0.3f, 0.25f}};
    auto* settings = GameObject::Create("Settings")->AddComponent<RenderSettings>();
    for (const Case& c : cases) {
        settings->renderScale = c.scene;
        Platform::display().SetRenderScale(c.display);
        Gather();
        EXPECT_FLOAT_EQ(list.renderScale, c.expected) << c.scene << " x " << c.display;
    }
    // The display scale is set on the shared platform, so it has to be reset or later tests would
    // inherit it.
    Platform::ResetToNull();
}

TEST_F(RenderListTest, ACameraWithARenderTextureDrawsIntoItsPictureNotOntoTheScreen) {
    auto* screen = GameObject::Create("Screen")->AddComponent<Camera>();
    auto* preview = GameObject::Create("Preview")->AddComponent<Camera>();
    // The lowest depth would make this camera the main one if depth alone decided.
    preview->depth = -10;
    preview->targetTexture = {"ShowItemRT", 512, 256};
    Gather();
    ASSERT_EQ(list.cameras.size(), 1u);
    EXPECT_EQ(list.cameras[0], screen);
    ASSERT_EQ(list.targets.size(), 1u);
    EXPECT_EQ(list.targets[0].camera, preview);
    EXPECT_EQ(list.targets[0].target, "ShowItemRT");
    EXPECT_EQ(list.targets[0].width, 512);
    EXPECT_EQ(list.targets[0].height, 256);
    EXPECT_EQ(Camera::main(), screen) << "a camera drawing into a picture is never the main one";
}

TEST(RenderTextureTest, TheAssetNeedsANameAndSidesWithinRange) {
    // Besides a name that is missing or empty and sides out of range, a side given as text is
    // refused, not converted, and so is JSON that is not an object.
    const struct {
        const char* json;
        bool ok;
    } cases[] = {
        {R"({"name": "RT", "width": 512, "height": 512})", true},
        {R"({"name": "", "width": 512, "height": 512})", false},
        {R"({"width": 512, "height": 512})", false},
        {R"({"name": "RT", "width": 0, "height": 512})", false},
        {R"({"name": "RT", "width": 512, "height": 5000})", false},
        {R"({"name": "RT", "width": "512", "height": 512})", false},
        {R"([1, 2])", false},
    };
    for (const auto& c : cases) {
        std::string why;
        auto t = RenderTexture::FromJson(nlohmann::json::parse(c.json), &why);
        EXPECT_EQ(t.has_value(), c.ok) << c.json;
        // The reason must stay empty on success and be filled in on each refusal, so a caller can
        // show it.
        EXPECT_EQ(why.empty(), c.ok) << c.json;
    }
}
