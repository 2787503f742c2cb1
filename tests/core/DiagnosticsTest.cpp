// The developer behaviours a scene may carry: the frame-rate window, the
// developer keys and the overlap probe.
#include <gtest/gtest.h>

#include <cmath>

#include "core/FPSCounter.h"
#include "core/GameBoot.h"
#include "core/GameCtrl.h"
#include "core/Test.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/TempAssets.h"

namespace {

// Each test gets its own world and starts with a null platform, no keys held and an empty log, as
// input, platform and log are shared by the whole process.
class DiagnosticsTest : public ::testing::Test {
protected:
    DiagnosticsTest() {
        GameBoot::RegisterComponents();
        eng::Platform::ResetToNull();
        eng::Input::Reset();
        eng::Log::Clear();
    }
    // Runs before the world member is destroyed, so no held key or platform setting reaches the
    // next test.
    ~DiagnosticsTest() override {
        eng::Input::Reset();
        eng::Platform::ResetToNull();
    }
    // The counter is placed under a canvas, and its text is read from a child named "Label" that
    // the tests do not create themselves.
    FPSCounter& Counter() {
        eng::GameObject* canvas = eng::GameObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        return *eng::GameObject::Create("FPS", &canvas->transform())->AddComponent<FPSCounter>();
    }
    std::string Shown(FPSCounter& c) {
        return c.transform().Find("Label")->gameObject().GetComponent<eng::Text>()->text();
    }

    eng::World world;
};

TEST_F(DiagnosticsTest, TheRateIsWrittenWithItsDecimalsUpToTen) {
    FPSCounter c;
    c.nbDecimal = 1;
    EXPECT_EQ(c.Format(59.94f), "59.9");
    c.nbDecimal = 0;
    EXPECT_EQ(c.Format(59.94f), "60");
    // Out-of-range values are clamped, 14 to 10 decimals and -3 below to none.
    c.nbDecimal = 14;
    EXPECT_EQ(c.Format(0.5f), "0.5000000000");
    c.nbDecimal = -3;
    EXPECT_EQ(c.Format(12.5f), "12") << "round half to even";
}

TEST_F(DiagnosticsTest, GreenFromThirtyYellowAboveTenRedBelow) {
    const eng::Color green{0, 1, 0, 1}, red{1, 0, 0, 1};
    EXPECT_EQ(FPSCounter::ColorFor(30), green);
    EXPECT_NE(FPSCounter::ColorFor(29.9f), green);
    EXPECT_NE(FPSCounter::ColorFor(10.5f), red);
    EXPECT_EQ(FPSCounter::ColorFor(10), red);
}

// Time scale 0 stops game time, so a counter using scaled time would have nothing to divide by.
TEST_F(DiagnosticsTest, TheWindowCountsRealFramesSoAPausedGameShowsANumber) {
    FPSCounter& c = Counter();
    eng::Time::set_timeScale(0);
    world.RunFor(1.2f, 1.0f / 50);
    EXPECT_EQ(Shown(c), "50.0 FPS");
    EXPECT_EQ(c.color(), (eng::Color{0, 1, 0, 1}));
    // 24 frames at 20 per second; an exact 20.0 shows that no frame of the faster run is still
    // counted.
    world.RunFor(1.2f, 1.0f / 20);
    EXPECT_EQ(Shown(c), "20.0 FPS");
    c.updateColor = false;
    world.RunFrames(1, 1.0f / 20);
    EXPECT_EQ(c.transform().Find("Label")->gameObject().GetComponent<eng::Text>()->color(),
              eng::Color::White());
}

TEST_F(DiagnosticsTest, TheProbeSeesOnlyTheCanLayerInsideItsBox) {
    eng::Layers::Define(9, "CokeCan");
    // The leading "::" is needed: inside a test body, plain Test means the GoogleTest base class.
    eng::GameObject* probe = eng::GameObject::Create("Probe");
    probe->AddComponent<::Test>();
    eng::GameObject* can = eng::GameObject::Create("Can");
    can->set_layer(9);
    can->transform().set_position({1.5f, 0, 0});
    can->AddComponent<eng::BoxCollider>();
    // As far from the probe as the can but on another layer; counting it too would log 2 instead
    // of 1.
    eng::GameObject* wall = eng::GameObject::Create("Wall");
    wall->transform().set_position({-1.5f, 0, 0});
    wall->AddComponent<eng::BoxCollider>();
    world.RunFrames(1);
    EXPECT_TRUE(eng::Log::Contains("1"));
    // The "1" logged earlier would otherwise fail the last check.
    eng::Log::Clear();
    can->transform().set_position({4, 0, 0});
    world.RunFrames(2);
    EXPECT_TRUE(eng::Log::Contains("0"));
    EXPECT_FALSE(eng::Log::Contains("1"));
}

TEST(DiagnosticsQuitTest, TheProbeLogsQuitWhenTheGameEnds) {
    GameBoot::RegisterComponents();
    eng::Log::Clear();
    {
        // The inner scope ends the world before the log is read; the fixture's world would outlive
        // the test body.
        eng::World world;
        eng::GameObject::Create("Probe")->AddComponent<::Test>();
    }
    EXPECT_TRUE(eng::Log::Contains("Quit"));
}

TEST_F(DiagnosticsTest, RReloadsTheSceneAndHoldingEscapeQuits) {
    testsupport::TempAssets assets;
    assets.Write(
        "scenes", "Dev",
        R"({"name": "Dev", "objects": [{"name": "Keys", "components": [{"type": "GameCtrl"}]}]})");
    ASSERT_TRUE(world.scenes().LoadScene("Dev"));
    // The reference reads as none once its object is destroyed, which tells a reloaded "Keys" from
    // the old one.
    eng::Ref<eng::GameObject> before = eng::GameObject::Find("Keys");
    world.RunFrames(1);
    eng::Input::SetKey(eng::KeyCode::R, true);
    world.RunFrames(3);
    eng::Input::SetKey(eng::KeyCode::R, false);
    world.RunFrames(3);
    EXPECT_FALSE(before) << "the scene was loaded again";
    EXPECT_NE(eng::GameObject::Find("Keys"), nullptr);
    auto* life = dynamic_cast<eng::NullAppLifetime*>(&eng::Platform::appLifetime());
    ASSERT_NE(life, nullptr);
    // Checked before Escape is pressed, so the later request can only come from that key.
    EXPECT_FALSE(life->QuitRequested());
    eng::Input::SetKey(eng::KeyCode::Escape, true);
    world.RunFrames(2);
    EXPECT_TRUE(life->QuitRequested());
}

}  // namespace
