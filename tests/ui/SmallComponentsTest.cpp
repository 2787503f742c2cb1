// The small interface components: pulses, turns, credits, motion, outlines.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/ObjectLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "ui/AnimationScript.h"
#include "ui/BetterOutline.h"
#include "ui/GameEndMoveUp.h"
#include "ui/InterfaceComponents.h"
#include "ui/RandomAnimation.h"
#include "ui/ScaleAnimation.h"
#include "ui/SetActiveDelay.h"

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

TEST_F(SmallComponentsTest, ActiveByTurnsShowsOneObjectPerEnablingInTurn) {
    GameObject* go = Build(
        R"({"name": "Tips", "components": [{"type": "ActiveByTurns", "ActiveObj": ["A", "B", "C"]}],
        "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]})");
    ASSERT_NE(go, nullptr);
    auto shown = [go] {
        std::string s;
        for (eng::Transform* t : go->transform().children())
            if (t->gameObject().activeSelf()) s += t->gameObject().name();
        return s;
    };
    EXPECT_EQ(shown(), "A");
    for (const char* next : {"B", "C", "A", "B"}) {
        go->SetActive(false);
        go->SetActive(true);
        EXPECT_EQ(shown(), next);
    }
    GameObject* empty =
        Build(R"({"components": [{"type": "ActiveByTurns"}], "children": [{"name": "Kept"}]})");
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->transform().GetChild(0)->gameObject().activeSelf())
        << "no objects: nothing changes";
}

TEST_F(SmallComponentsTest, AnimationScriptFloatTurnsEverySecondPeriodAfterTheFirst) {
    GameObject* go =
        Build(R"({"components": [{"type": "AnimationScript", "isAnimated": true, "isFloating": true,
        "floatDir": [0, 2, 0], "floatSpeed": 1, "floatRate": 0.1}]})");
    ASSERT_NE(go, nullptr);
    auto* script = go->GetComponent<AnimationScript>();
    // One step per period: up, turn, down, down, turn, up, up, ...
    for (float y : {1.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f, -1.0f}) {
        script->Step(0.1f);
        EXPECT_NEAR(go->transform().localPosition().y, y, 1e-5f);
    }
    script->isAnimated = false;
    script->Step(0.1f);
    EXPECT_NEAR(go->transform().localPosition().y, -1, 1e-5f) << "still while not animated";
}

TEST_F(SmallComponentsTest, TheControlStepsEveryStartedScriptAtThePhysicsStep) {
    GameObject* boot = Build(R"({"components": [{"type": "AnimationScriptControl"}]})");
    GameObject* go =
        Build(R"({"components": [{"type": "AnimationScript", "isAnimated": true, "isRotating": true,
        "rotationAngle": [0, 90, 0], "rotationSpeed": 1}]})");
    GameObject* gone = Build(R"({"components": [{"type": "AnimationScript"}]})");
    ASSERT_TRUE(boot && go && gone);
    Run(0.1f);
    GameObject::Destroy(gone);
    Run(0.9f);
    EXPECT_NEAR(go->transform().localEulerAngles().y, 90, 2) << "90 degrees a second";
    EXPECT_EQ(AnimationScript::animationScripts().size(), 1u) << "the destroyed one is swept out";
}

TEST_F(SmallComponentsTest, BetterOutlineMakesEightOffsetCopiesUnderThePlainText) {
    GameObject* go = Build(R"({"components": [{"type": "BetterOutline", "effectColor": [1, 0, 0, 1],
        "effectDistance": [2, 3], "useGraphicAlpha": false}]})");
    ASSERT_NE(go, nullptr);
    std::vector<eng::UiVertex> verts;
    for (int i = 0; i < 4; ++i) verts.push_back({{10.0f * i, 5}, eng::Color::White(), {}, {}});
    go->GetComponent<BetterOutline>()->ModifyMesh(verts);
    ASSERT_EQ(verts.size(), 36u);
    const float k = 0.707f;
    const eng::Vector2 offsets[8] = {{-2 * k, -3 * k}, {-2 * k, 3 * k}, {2 * k, -3 * k},
                                     {2 * k, 3 * k},   {-2, 0},         {2, 0},
                                     {0, -3},          {0, 3}};
    for (int copy = 0; copy < 9; ++copy)
        for (int i = 0; i < 4; ++i) {
            const eng::UiVertex& v = verts[copy * 4 + i];
            const eng::Vector2 o = copy < 8 ? offsets[copy] : eng::Vector2{0, 0};
            EXPECT_NEAR(v.position.x, 10.0f * i + o.x, 1e-4f) << "copy " << copy;
            EXPECT_NEAR(v.position.y, 5 + o.y, 1e-4f) << "copy " << copy;
            EXPECT_EQ(v.color, copy < 8 ? eng::Color(1, 0, 0, 1) : eng::Color::White())
                << "copy " << copy;
        }
}

TEST_F(SmallComponentsTest, RandomAnimationDrawsAVariantOnEnteringItsState) {
    const char* controller = R"({"parameters": [{"name": "Variant", "type": "int"}],
        "layers": [{"name": "Base", "default": "Idle", "states": [{"name": "Idle"}, {"name": "Dance"}]}]})";
    struct Case {
        int count, low, high;  // the draw lies in [low, high]
    };
    for (const Case& c : {Case{3, 0, 2}, Case{1, 0, 0}, Case{0, 0, 0}, Case{-4, 0, 0}}) {
        GameObject* go = GameObject::Create("Dancer");
        auto* animator = go->AddComponent<eng::Animator>();
        animator->SetController(
            eng::AnimatorController::Parse(nlohmann::json::parse(controller), "test"));
        auto* random = go->AddComponent<RandomAnimation>();
        random->state = "Dance";
        random->parameter = "Variant";
        random->count = c.count;
        int other = 0;
        animator->onStateEnter.AddListener([&other](int, const eng::AnimatorStateInfo& info) {
            if (info.IsName("Dance")) ++other;
        });
        for (int round = 0; round < 20; ++round) {
            animator->SetInteger("Variant", 9);
            animator->Play("Idle");
            EXPECT_EQ(animator->GetInteger("Variant"), 9) << "another state draws nothing";
            animator->Play("Dance");
            EXPECT_GE(animator->GetInteger("Variant"), c.low) << c.count;
            EXPECT_LE(animator->GetInteger("Variant"), c.high) << c.count;
        }
        EXPECT_EQ(other, 20) << "every listener hears each entry";
        GameObject::Destroy(go);
    }
}

namespace {
// Credits of three lines one second apart, rising 100 a second, on a 720 high screen.
const char* kCredits = R"({"name": "End", "children": [
    {"name": "Items", "components": [{"type": "RectTransform"},
        {"type": "GameEndMoveUp", "moveSpeed": 100, "waitTime": 1, "image": "Touch"}],
     "children": [{"name": "L0", "components": [{"type": "RectTransform"}]},
                  {"name": "L1", "components": [{"type": "RectTransform"}]},
                  {"name": "L2", "components": [{"type": "RectTransform"}]}]},
    {"name": "Touch", "components": [{"type": "RectTransform"}, {"type": "EmptyRaycast"}]}]})";
}  // namespace

TEST_F(SmallComponentsTest, GameEndCreditsStartBelowTheScreenAndEndOnceAlsoWhenCutShort) {
    GameObject* root = Build(kCredits);
    ASSERT_NE(root, nullptr);
    GameObject& items = root->transform().GetChild(0)->gameObject();
    auto* credits = items.GetComponent<GameEndMoveUp>();
    int ends = 0;
    credits->OnMoveEnd.AddListener([&ends] { ++ends; });
    auto y = [&items](int i) {
        return items.transform()
            .GetChild(i)
            ->gameObject()
            .GetComponent<eng::RectTransform>()
            ->anchoredPosition()
            .y;
    };
    auto startsOver = [&](const char* when) {
        EXPECT_TRUE(credits->isRunning()) << when;
        for (int i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(y(i), -360 - 200 - 100.0f * i) << when << ", line " << i;
    };
    startsOver("first showing");
    Run(1);
    EXPECT_NEAR(y(0), -460, 2) << "rising at 100 a second";
    Run(1.9f);
    EXPECT_EQ(ends, 0);
    Run(0.2f);
    EXPECT_EQ(ends, 1) << "after waitTime x lines";
    EXPECT_FALSE(credits->isRunning());
    Run(2);
    EXPECT_EQ(ends, 1) << "once";

    struct Case {
        const char* when;
        float shownBefore;  // of the showing before
    };
    for (const Case& c :
         {Case{"again after the end", 0}, Case{"again after a disable mid-run", 1.5f}}) {
        Run(c.shownBefore);
        items.SetActive(false);
        items.SetActive(true);
        startsOver(c.when);
    }
    Run(3.1f);
    EXPECT_EQ(ends, 2) << "the cut-short showing still reaches its end";
}

TEST_F(SmallComponentsTest, ACloudStripMissingItsPartsSaysSoOnceAndStandsStill) {
    struct Case {
        const char* what;
        const char* strip;
    };
    for (const Case& c :
         {Case{"no rectangles", R"("targetList": [], "firstAdd": "Add", "offset": [])"},
          Case{"fewer gaps", R"("targetList": ["A", "B"], "firstAdd": "Add", "offset": [0])"},
          Case{"no placeholder", R"("targetList": ["A", "B"], "offset": [0, 0])"}}) {
        eng::Log::Clear();
        GameObject* go = Build(
            std::string(R"({"name": "Strip", "components": [{"type": "BackgroundCloudUI", )") +
            c.strip + R"(, "moveSpeed": 5}], "children": [
            {"name": "A", "components": [{"type": "RectTransform", "anchoredPosition": [-500, 0]}]},
            {"name": "B", "components": [{"type": "RectTransform", "anchoredPosition": [100, 0]}]},
            {"name": "Add", "components": [{"type": "RectTransform", "anchoredPosition": [400, 0]}]}]})");
        ASSERT_NE(go, nullptr) << c.what;
        Run(0.2f);
        EXPECT_EQ(eng::Log::Count("the cloud strip needs"), 1u) << c.what;
        EXPECT_EQ(go->transform()
                      .GetChild(0)
                      ->gameObject()
                      .GetComponent<eng::RectTransform>()
                      ->anchoredPosition()
                      .x,
                  -500)
            << c.what << ": nothing wraps";
        GameObject::Destroy(go);
    }
}

TEST_F(SmallComponentsTest, SetActiveDelayRaisesItsEventsAndShowsItsTargetByMessage) {
    GameObject* root = Build(R"({"name": "Root", "children": [
        {"name": "Switch", "components": [{"type": "SetActiveDelay", "target": "Lamp",
            "OnEnableAction": [{"target": "Root/Switch", "message": "SetEnable"}]}]},
        {"name": "Lamp", "active": false}]})");
    ASSERT_NE(root, nullptr) << (errors.empty() ? "" : errors[0]);
    GameObject& sw = root->transform().GetChild(0)->gameObject();
    GameObject& lamp = root->transform().GetChild(1)->gameObject();
    EXPECT_TRUE(lamp.activeSelf()) << "the enabling's message showed the target";
    int disables = 0;
    sw.GetComponent<SetActiveDelay>()->OnDisableAction.AddListener([&] { ++disables; });
    sw.SetActive(false);
    EXPECT_EQ(disables, 1);
    sw.SendMessage("SetDisable");
    EXPECT_FALSE(lamp.activeSelf());
}

TEST_F(SmallComponentsTest, TransformLockYKeepsTheHeightItHadWhenEnabled) {
    GameObject* go =
        Build(R"({"position": [1, 2, 3], "components": [{"type": "TransformLockY"}]})");
    ASSERT_NE(go, nullptr);
    go->transform().set_position({5, 9, 7});
    Run(0.05f);
    EXPECT_EQ(go->transform().position(), Vector3(5, 2, 7));
}
