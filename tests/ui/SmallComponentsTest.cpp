// The small interface components: pulses, turns, credits, motion, outlines.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/ObjectLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "ui/InterfaceComponents.h"
#include "ui/ScaleAnimation.h"

using eng::GameObject;
using eng::Vector3;

namespace {
class SmallComponentsTest : public ::testing::Test {
protected:
    SmallComponentsTest() {
        RegisterInterfaceComponents();
        eng::Log::Clear();
    }
    // Builds and wakes one object from its data; nullptr when the data is refused.
    GameObject* Build(const std::string& text) {
        eng::LoadContext ctx("test.json");
        GameObject* go = eng::ObjectLoader::Build(nlohmann::json::parse(text), nullptr, ctx);
        errors = ctx.errors();
        if (go) world.Wake(*go);
        return go;
    }
    void Run(float seconds) { world.RunFor(seconds); }

    eng::World world;
    std::vector<std::string> errors;
};
}  // namespace

TEST_F(SmallComponentsTest, ScaleAnimationHoldsTheMaxEndThenStepsBetweenTheEnds) {
    GameObject* go =
        Build(R"({"name": "Pulse", "scale": [2, 2, 2], "components": [{"type": "ScaleAnimation",
        "minScale": 0.5, "maxScale": 1.5, "maxRotate": [0, 0, 10], "time": 1, "startDelay": 2}]})");
    ASSERT_NE(go, nullptr);
    struct Step {
        float after;  // seconds since the last row
        float scale, rotateZ;
    };
    // Rows sit between frames, away from the step times.
    for (const Step& s : {Step{0.1f, 3, 10}, Step{1.5f, 3, 10}, Step{0.5f, 1, 0}, Step{1, 3, 10},
                          Step{1, 1, 0}, Step{1, 3, 10}}) {
        Run(s.after);
        EXPECT_NEAR(go->transform().localScale().x, s.scale, 1e-4f) << "at " << eng::Time::time();
        EXPECT_NEAR(go->transform().localEulerAngles().z, s.rotateZ, 1e-3f)
            << "at " << eng::Time::time();
    }
    go->SetActive(false);
    EXPECT_EQ(go->transform().localScale(), Vector3(2, 2, 2)) << "back as it woke";
    go->SetActive(true);
    Run(0.1f);
    EXPECT_NEAR(go->transform().localScale().x, 3, 1e-4f) << "starts over at the max end";
}

TEST_F(SmallComponentsTest, AWrongFieldTypeNamesTheFieldAndLoadsNothing) {
    struct Case {
        const char *field, *value;
    };
    for (const Case& c :
         {Case{"time", R"("fast")"}, Case{"maxRotate", "[1, 2]"}, Case{"minScale", "true"}}) {
        std::string data = std::string(R"({"components": [{"type": "ScaleAnimation", ")") +
                           c.field + "\": " + c.value + "}]}";
        EXPECT_EQ(Build(data), nullptr) << data;
        ASSERT_FALSE(errors.empty()) << data;
        EXPECT_NE(errors[0].find(std::string("ScaleAnimation: '") + c.field + "'"),
                  std::string::npos)
            << errors[0];
    }
    GameObject* go =
        Build(R"({"components": [{"type": "ScaleAnimation", "time": -3, "startDelay": -1}]})");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetComponent<ScaleAnimation>()->time, 0) << "negative times count as 0";
}
