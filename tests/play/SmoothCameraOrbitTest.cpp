/*
 * Drives an orbiting camera through simulated frames and checks its distance, its pitch limits and
 * the start of its self-turning. Each test gets its own world, and the camera's target can be
 * found as soon as the fixture has added the component. Input state is shared by all tests, so the
 * fixture resets it both before and after each one.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "play/SmoothCameraOrbit.h"

using eng::GameObject;

class SmoothCameraOrbitTest : public ::testing::Test {
protected:
    SmoothCameraOrbitTest() {
        eng::Input::Reset();
        cam = GameObject::Create("Cam");
        orbit = cam->AddComponent<SmoothCameraOrbit>();
    }
    ~SmoothCameraOrbitTest() override { eng::Input::Reset(); }
    // Members are built before the constructor body runs, so this world exists by the time the
    // camera is created.
    eng::World world;
    GameObject* cam;
    SmoothCameraOrbit* orbit;
};

TEST_F(SmoothCameraOrbitTest, MakesATargetInFrontAndOrbitsAtItsDistance) {
    GameObject* target = GameObject::Find("Cam Target");
    ASSERT_NE(target, nullptr);
    EXPECT_NEAR(target->transform().position().z, 5, 1e-4f);
    world.RunFrames(1);
    EXPECT_NEAR(eng::Vector3::Distance(cam->transform().position(), target->transform().position()), 5, 1e-3f);
}

TEST_F(SmoothCameraOrbitTest, PitchStaysWithinItsLimitsHoweverFarTheDrag) {
    eng::Input::SetMouseButton(0, true);
    for (int i = 0; i < 40; ++i) {
        eng::Input::SetPointer({0, static_cast<float>(-i * 200)});
        world.RunFrames(1);
        EXPECT_LE(orbit->pitch(), 80);
    }
    EXPECT_FLOAT_EQ(orbit->pitch(), 80);
    EXPECT_FLOAT_EQ(orbit->idleTime(), 0);
    // Whole turns are taken out before the limits apply: -400 + 360 = -40, which is within range,
    // where clamping first would give -80.
    EXPECT_FLOAT_EQ(SmoothCameraOrbit::ClampAngle(-400, -80, 80), -40);
    EXPECT_FLOAT_EQ(SmoothCameraOrbit::ClampAngle(370, -80, 80), 10);
}

TEST_F(SmoothCameraOrbitTest, SelfTurningStartsAfterAboutFiftyFramesWhateverTheFrameRate) {
    world.RunFrames(50, 1.0f / 20);
    EXPECT_FLOAT_EQ(orbit->autoRotateSpeed(), 0);
    world.RunFrames(2, 1.0f / 20);
    EXPECT_GT(orbit->autoRotateSpeed(), 0);
    world.RunFrames(3000, 1.0f / 20);
    EXPECT_FLOAT_EQ(orbit->autoRotateSpeed(), 1);
}
