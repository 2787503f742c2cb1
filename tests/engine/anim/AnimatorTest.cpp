/*
 * Drives an Animator through a World in fixed frames and checks what it plays, which events it
 * sends and how it moves between states. The fixture puts a Listener and an Animator on one object
 * and hands over a parsed controller; a test then sets parameters or calls Play, runs frames, and
 * reads the state infos and the Listener's record. The last two tests do without the fixture: one
 * feeds the parser bad data, the other loads a controller as an asset named by a template.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "support/TempAssets.h"

using namespace eng;

namespace {
// A power of two, so sums of steps are exact in float: 0.25 s is 16 frames. The exact time checks
// below rely on this.
constexpr float kDt = 1.0f / 64;

// Event times are fractions of the state's length, not seconds: KickMid at 0.5 falls 0.25 s into
// the 0.5 s Kick. Upper names no default, yet the tests expect its first state, Eat, to be
// playing.
const char* kController = R"({
  "parameters": [ {"name": "Run", "type": "bool"}, {"name": "Kick", "type": "trigger"},
                  {"name": "Speed", "type": "float", "default": 0.5} ],
  "layers": [ { "name": "Base", "default": "Idle",
    "states": [
      {"name": "Idle", "length": 1},
      {"name": "Run", "length": 1, "events": [ {"time": 0.5, "function": "FootStep"} ]},
      {"name": "Kick", "tag": "NoAction", "length": 0.5, "loop": false,
       "events": [ {"time": 0, "function": "KickStart"}, {"time": 0.5, "function": "KickMid"} ]} ],
    "transitions": [
      {"from": "Any", "to": "Kick", "conditions": [ {"parameter": "Kick", "mode": "if"} ]},
      {"from": "Kick", "to": "Idle", "exitTime": 1},
      {"from": "Idle", "to": "Run", "duration": 0.25, "conditions": [ {"parameter": "Run", "mode": "if"} ]},
      {"from": "Run", "to": "Idle", "conditions": [ {"parameter": "Run", "mode": "ifNot"} ]} ] },
    { "name": "Upper", "states": [ {"name": "Eat", "length": 2} ] } ] })";

// Counts the animation events that reach the object.
struct Listener : Component {
    std::vector<std::string> heard;
    void Awake() override {
        // The name is captured by value; it points to a string literal, so it stays valid for as
        // long as the handler is registered.
        for (const char* name : {"FootStep", "KickStart", "KickMid"})
            MessageTable::Add(this, name, [this, name] { heard.push_back(name); });
    }
    int Count(const std::string& name) const { return static_cast<int>(std::count(heard.begin(), heard.end(), name)); }
};

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        go = GameObject::Create("Player");
        listener = go->AddComponent<Listener>();
        animator = go->AddComponent<Animator>();
        animator->SetController(AnimatorController::Parse(nlohmann::json::parse(kController), "test"));
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // animator without checking for a controller.
        ASSERT_NE(animator->controller(), nullptr);
    }
    void Run(float seconds) { world.RunFor(seconds, kDt); }
    // Layers are numbered by their place in the controller: 0 is Base, 1 is Upper.
    std::string Current(int layer = 0) const { return animator->GetCurrentAnimatorStateInfo(layer).name(); }

    World world;
    GameObject* go = nullptr;
    Listener* listener = nullptr;
    Animator* animator = nullptr;
};
}  // namespace

TEST_F(AnimatorTest, NormalisedTimeGrowsAcrossLoopsAndEventsFireOncePerLoop) {
    // Must be set before frames run, or the Run-to-Idle transition, which waits for the bool to be
    // false, would leave the state.
    animator->SetBool("Run", true);
    animator->Play("Run");
    Run(2.25f);
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName("Run"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 2.25f) << "third loop at 25 %";
    // Run lasts 1 s, so its event at 0.5 is passed at 0.5 and 1.5; the one at 2.5 is still ahead.
    EXPECT_EQ(listener->Count("FootStep"), 2);

    animator->unscaledTime = true;  // scaled frames are capped; one real frame can be long
    // One frame goes from 2.25 to 5.25 and passes 2.5, 3.5 and 4.5, which brings the count from 2
    // to 5.
    world.Tick(3.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 5.25f);
    EXPECT_EQ(listener->Count("FootStep"), 5) << "one per loop the long frame skipped over";
}

TEST_F(AnimatorTest, AStateThatDoesNotLoopFiresItsEventsOnceFromItsVeryStart) {
    animator->Play("Kick");
    world.Tick(kDt);
    EXPECT_EQ(listener->Count("KickStart"), 1) << "an event at time 0 fires on entry";
    animator->set_speed(0.5f);
    Run(0.25f);  // half speed: 0.125 s of a 0.5 s state
    EXPECT_EQ(listener->Count("KickMid"), 0);
    animator->set_speed(1);
    // Kick has now played 1/64 + 0.125 + 0.25 = 0.39 s, or 0.78 of its length: past KickMid at
    // 0.5, but short of the exit time at 1.
    Run(0.25f);
    EXPECT_EQ(listener->Count("KickMid"), 1);
}

TEST_F(AnimatorTest, CrossFadeIsATransitionUntilItsDurationPasses) {
    EXPECT_FALSE(animator->IsInTransition());
    ASSERT_TRUE(animator->CrossFade("Run", 0.25f));
    EXPECT_TRUE(animator->IsInTransition());
    // During a fade the source is still the current state; the target is seen through the next
    // state info until the fade is over.
    EXPECT_EQ(Current(), "Idle");
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo().IsName("Run"));
    Run(0.125f);
    EXPECT_TRUE(animator->IsInTransition());
    // Brings the fade to exactly 16 frames, or 0.25 s. The Run bool is still false, so the way
    // back to Idle is open, and the checks come before another frame can run.
    Run(0.125f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(Current(), "Run");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f)
        << "the target played during the fade";
}

TEST_F(AnimatorTest, ATriggerIsConsumedByOneTransition) {
    animator->SetTrigger("Kick");
    world.Tick(kDt);
    EXPECT_EQ(Current(), "Kick");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsTag("NoAction"));
    // Kick ends after 0.5 s; the extra 0.1 s leaves room for the exit to Idle.
    Run(0.6f);
    EXPECT_EQ(Current(), "Idle") << "left through its exit time";
    // The Any-to-Kick transition applies in Idle too, so a trigger that was still set would start
    // Kick again here.
    Run(0.5f);
    EXPECT_EQ(Current(), "Idle") << "the trigger was used up";
    animator->SetTrigger("Kick");
    // Set and reset with no frame between them, so no transition gets to see the trigger.
    animator->ResetTrigger("Kick");
    Run(0.1f);
    EXPECT_EQ(Current(), "Idle");
}

TEST_F(AnimatorTest, BoolConditionsDriveTransitionsAndLayersPlayApart) {
    animator->SetBool("Run", true);
    world.Tick(kDt);
    EXPECT_TRUE(animator->IsInTransition());
    // Longer than the 0.25 s fade from Idle to Run, so the fade is over when the state is read.
    Run(0.5f);
    EXPECT_EQ(Current(), "Run");
    animator->SetBool("Run", false);
    // Run-to-Idle has no duration, so a single frame completes the change, unlike the way in.
    world.Tick(kDt);
    EXPECT_EQ(Current(), "Idle");
    EXPECT_EQ(Current(1), "Eat");
    // Upper has played 1/64 + 0.5 + 1/64 = 0.53 s of the 2 s Eat state, about 0.266, whatever Base
    // did meanwhile.
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.5f) << "parameter default";
}

TEST_F(AnimatorTest, PlayJumpsToANormalisedTimeAndUnknownNamesAreReported) {
    // No layer is given: the state is found by name in Upper, and the start time is a fraction of
    // its length, here 1 s into 2 s.
    EXPECT_TRUE(animator->Play("Eat", 0.5f));
    EXPECT_EQ(Current(1), "Eat");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.5f);
    animator->SetBool("Run", true);
    animator->Play("Run");
    Run(0.25f);
    // Without a start time, Play on the state already playing changes nothing; an explicit 0, as
    // below, restarts it.
    animator->Play("Run");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f) << "already playing: goes on";
    animator->Play("Run", 0);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f) << "from its start";

    EXPECT_FALSE(animator->Play("Fly"));
    EXPECT_TRUE(Log::Contains("no state 'Fly'"));
    animator->SetBool("Jump", true);
    animator->SetBool("Jump", true);
    EXPECT_EQ(Log::Count("parameter 'Jump' does not exist"), 1u) << "said once, not every frame";
}

// Switching the object off and on drops both the playing state and the parameter values. No frame
// runs in between, so the reset has to be done by the time SetActive returns.
TEST_F(AnimatorTest, EnablingAgainStartsFromTheDefaults) {
    animator->Play("Run");
    animator->SetBool("Run", true);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(Current(), "Idle");
    EXPECT_FALSE(animator->GetBool("Run"));
}

// States at the top level, without "layers", make up a single layer. A length of 0 is replaced by
// 1 and the state is kept, while the transitions are dropped: one leads to an unknown state, one
// tests an undeclared parameter, and one has neither a condition nor an exit time.
TEST(AnimatorControllerTest, BadDataIsReportedAndLeftOut) {
    World world;
    auto c = AnimatorController::Parse(nlohmann::json::parse(R"({
      "states": [ {"name": "A", "length": 0}, {"name": "B"} ],
      "transitions": [ {"from": "A", "to": "Nowhere", "exitTime": 1},
                       {"from": "A", "to": "B", "conditions": [ {"parameter": "Missing"} ]},
                       {"from": "B", "to": "A"} ] })"),
                                       "bad");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->layers[0].states[0].length, 1.0f);
    EXPECT_TRUE(c->layers[0].transitions.empty());
    EXPECT_TRUE(Log::Contains("bad: state A needs a length above 0"));
    EXPECT_TRUE(Log::Contains("names a state that layer"));
    EXPECT_TRUE(Log::Contains("neither conditions nor an exit time"));
    // With no state there is no layer to play, so the result is null and not an empty controller.
    EXPECT_EQ(AnimatorController::Parse(nlohmann::json::parse(R"({"states": []})"), "empty"), nullptr);
    EXPECT_TRUE(Log::Contains("empty: the controller has no usable layer"));
}

TEST(AnimatorLoadTest, TemplatesNameTheControllerAsset) {
    World world;
    testsupport::TempAssets assets;
    assets.Write("data", "anim/Spring", R"({"states": [ {"name": "Rebound", "length": 0.5, "loop": false} ]})");
    assets.Write("templates", "Spring", R"({"name": "Spring", "components": [
        {"type": "Animator", "controller": "anim/Spring", "speed": 2} ]})");
    GameObject* tpl = world.assets().LoadTemplate("Spring");
    ASSERT_NE(tpl, nullptr);
    GameObject* go = GameObject::Instantiate(*tpl);
    auto* animator = go->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->speed(), 2.0f);
    // At speed 2, 0.125 s advances the 0.5 s state by 0.25 s, hence the normalised time of 0.5.
    world.RunFor(0.125f, kDt);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Rebound"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
}
