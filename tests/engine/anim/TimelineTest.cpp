/*
 * Checks how a Timeline keeps time, sends its events and reports that it stopped, under its wrap
 * modes. The fixture counts the "Check" message and the stopped callback while tests run frames;
 * the last test builds a timeline from a template instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Timeline.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/TempAssets.h"

using namespace eng;

namespace {
constexpr float kDt = 1.0f / 64;

class TimelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        go = GameObject::Create("Director");
        timeline = go->AddComponent<Timeline>();
        timeline->duration = 1;
        timeline->events.Add({0.5f, "Check"});
        MessageTable::Add(timeline, "Check", [this] { ++checks; });
        timeline->AddStoppedListener([this] { ++stops; });
    }
    World world;
    GameObject* go = nullptr;
    Timeline* timeline = nullptr;
    int checks = 0, stops = 0;
};
}  // namespace

TEST_F(TimelineTest, StopsAtItsEndWithOneStoppedEvent) {
    timeline->Play();
    // Passes the event at 0.5 once. Resuming later from 0.75 does not meet it again, so the count
    // stays 1 to the end.
    world.RunFor(0.75f, kDt);
    EXPECT_EQ(checks, 1);
    EXPECT_FLOAT_EQ(timeline->time(), 0.75f);
    timeline->Pause();
    world.RunFor(1, kDt);
    EXPECT_EQ(timeline->state(), TimelineState::Paused);
    EXPECT_FLOAT_EQ(timeline->time(), 0.75f);
    timeline->Play();
    // 0.75 + 0.5 goes beyond the duration of 1: the timeline stops, and its time returns to 0.
    world.RunFor(0.5f, kDt);
    EXPECT_EQ(timeline->state(), TimelineState::Stopped);
    EXPECT_EQ(timeline->time(), 0.0f);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(checks, 1);
}

TEST_F(TimelineTest, HoldStaysOnTheLastMomentAndLoopStartsOver) {
    timeline->wrapMode = TimelineWrap::Hold;
    timeline->Play();
    // Twice the duration; under Hold the time is clamped to 1 and the timeline still counts as
    // playing, so no stopped event comes.
    world.RunFor(2, kDt);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(timeline->time(), 1.0f);
    EXPECT_EQ(stops, 0);
    timeline->Stop();
    EXPECT_EQ(stops, 1) << "stopping raises the event";
    timeline->Stop();
    EXPECT_EQ(stops, 1) << "only when it was running";

    // The pass under Hold has already sent the event, so counting starts afresh.
    checks = 0;
    timeline->wrapMode = TimelineWrap::Loop;
    timeline->unscaledTime = true;
    timeline->Play();
    // One frame of 3.25 s makes three full passes and a quarter, crossing the event at 0.5, 1.5
    // and 2.5.
    world.Tick(3.25f);
    EXPECT_FLOAT_EQ(timeline->time(), 0.25f);
    EXPECT_EQ(checks, 3) << "once per pass";
    EXPECT_TRUE(timeline->isPlaying());
}

TEST(TimelineLoadTest, AuthoredTimelinePlaysOnAwake) {
    World world;
    testsupport::TempAssets assets;
    assets.Write("templates", "Intro", R"({"name": "Intro", "components": [
        {"type": "Timeline", "duration": 2, "wrapMode": "Hold", "playOnAwake": true,
         "events": [ {"time": 1, "function": "Check"} ]} ]})");
    GameObject* go = GameObject::Instantiate(*world.assets().LoadTemplate("Intro"));
    auto* t = go->GetComponent<Timeline>();
    ASSERT_NE(t, nullptr);
    // No frame has run yet: playOnAwake takes effect within Instantiate.
    EXPECT_TRUE(t->isPlaying());
    EXPECT_EQ(t->wrapMode, TimelineWrap::Hold);
    ASSERT_EQ(t->events.events().size(), 1u);
    EXPECT_EQ(t->events.events()[0].message, "Check");
}
