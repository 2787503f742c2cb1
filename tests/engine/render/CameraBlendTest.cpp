/*
 * Checks how a blending camera picks among its shots and moves to the chosen one. Each test
 * switches the far shot on, runs the world's frames, then reads the live shot and the camera's z,
 * which runs from 0 at the near shot to 10 at the far one.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/CameraBlend.h"

using namespace eng;

namespace {
// A power of two is exact in a float, so half a second is 32 whole frames with no rounding.
constexpr float kDt = 1.0f / 64;

class CameraBlendTest : public ::testing::Test {
protected:
    void SetUp() override {
        near = GameObject::Create("Near");
        far = GameObject::Create("Far");
        far->transform().set_position({0, 0, 10});
        far->SetActive(false);
        blend = GameObject::Create("Camera")->AddComponent<CameraBlend>();
        blend->shots = {near, far};
    }
    float cameraZ() const { return blend->transform().position().z; }
    World world;
    GameObject* near = nullptr;
    GameObject* far = nullptr;
    CameraBlend* blend = nullptr;
};
}  // namespace

TEST_F(CameraBlendTest, CutsToTheShotSwitchedOnLast) {
    world.RunFrames(1);
    EXPECT_EQ(blend->liveShot(), near);
    far->SetActive(true);
    world.RunFrames(1);
    EXPECT_EQ(blend->liveShot(), far);
    EXPECT_FLOAT_EQ(cameraZ(), 10);
    // Off again: back to the shot still on.
    far->SetActive(false);
    world.RunFrames(1);
    EXPECT_EQ(blend->liveShot(), near);
    EXPECT_FLOAT_EQ(cameraZ(), 0);
}

TEST_F(CameraBlendTest, EasesInOverItsSecondsThenFollows) {
    blend->defaultBlend = {BlendStyle::EaseIn, 1};
    // One frame makes the near shot live, so the far one has something to blend from.
    world.RunFrames(1);
    far->SetActive(true);
    world.RunFor(0.5f, kDt);
    EXPECT_TRUE(blend->blending());
    // Ease-in: a quarter of the way at half time.
    EXPECT_NEAR(cameraZ(), 2.5f, 0.3f);
    world.RunFor(0.6f, kDt);
    EXPECT_FALSE(blend->blending());
    EXPECT_FLOAT_EQ(cameraZ(), 10);
    // With the blend over, a moved shot is followed within one frame, not eased towards.
    far->transform().set_position({0, 0, 12});
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(cameraZ(), 12);
}
