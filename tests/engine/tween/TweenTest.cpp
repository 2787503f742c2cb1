/*
 * Plays tweens in a World stepped by fixed frames and checks the values, callbacks and handle
 * states they leave. A test makes a tween through Tweens, calls Run or Tick to let time pass, and
 * compares a captured float or a Transform with numbers worked out by hand. A Tween is a handle
 * that can outlast what it names, so several tests go on to use it after the end. The later ones
 * put tweens into a Sequence, which then drives them along one time line.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

using namespace eng;

namespace {
constexpr float kDt = 1.0f / 64;  // exact in binary, so times add up without drift

class TweenTest : public ::testing::Test {
protected:
    void Run(float seconds) { world.RunFor(seconds, kDt); }
    // No target object is given, so such a tween ends by running out or through its handle. It
    // starts from whatever value holds at the time.
    Tween FloatTween(float end, float seconds) {
        return Tweens::To(nullptr, [this] { return value; }, [this](float v) { value = v; }, end, seconds);
    }
    World world;
    float value = 0;
};
}  // namespace

TEST(EaseTest, ValuesAtChosenPoints) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // InOutQuad joins two parabolas: 2 * t * t gives 0.125 at 0.25, and 1 - 2 * (1 - t) * (1 - t)
    // gives 0.875 at 0.75. OutBack is InBack turned round, so at 0.5 they lie equally far outside
    // 0 and 1.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},     {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InBack, Ease::OutBack}) {
        EXPECT_EQ(Evaluate(e, 0), 0.0f);
        EXPECT_EQ(Evaluate(e, 1), 1.0f);
    }
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f) << "InBack dips below the start";
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f) << "OutBack overshoots the end";
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheEndIsExact) {
    // Half way through, OutQuad gives 1 - 0.5 * 0.5 = 0.75.
    FloatTween(1, 1);
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 0.75f);
    Run(0.5f);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, PunchAndShakeEndExactlyAtTheStart) {
    struct Case {
        const char* name;
        std::function<Tween(Transform&)> make;
    };
    const Case cases[] = {
        {"PunchScale", [](Transform& t) { return Tweens::PunchScale(t, {0.3f, 0.3f, 0.3f}, 0.3f, 1, 1); }},
        {"PunchPosition", [](Transform& t) { return Tweens::PunchPosition(t, {0, -0.1f, 0}, 0.4f, 10, 1); }},
        {"PunchRotation", [](Transform& t) { return Tweens::PunchRotation(t, {0, 0, 30}, 0.5f, 3, 0.5f); }},
        {"ShakePosition", [](Transform& t) { return Tweens::ShakePosition(t, 0.5f, {1, 1, 1}, 20, 90, true); }},
        {"ShakeScale", [](Transform& t) { return Tweens::ShakeScale(t, 0.5f, {0.2f, 0.2f, 0}, 10, 45, false); }},
        {"ShakeRotation", [](Transform& t) { return Tweens::ShakeRotation(t, 0.3f, {0.3f, 0.3f, 0.3f}, 60, 180); }},
    };
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create(c.name);
        Transform& t = go->transform();
        // None of these has an exact binary form, so a tween that ended by taking its offset off
        // again could miss them by a rounding error. The exact checks below need the start itself
        // back.
        const Vector3 pos{1.3f, -2.7f, 0.1f}, scale{0.7f, 1.1f, 1.9f};
        const Quaternion rot = Quaternion::Euler(10, 20, 30);
        t.set_localPosition(pos);
        t.set_localScale(scale);
        t.set_localRotation(rot);
        c.make(t);
        bool moved = false;
        // 64 frames make one second, twice the longest case. The moved flag catches a tween that
        // would pass by doing nothing.
        for (int i = 0; i < 64; ++i) {
            world.Tick(kDt);
            moved = moved || !(t.localPosition() == pos && t.localScale() == scale && t.localRotation() == rot);
        }
        EXPECT_TRUE(moved) << c.name;
        EXPECT_EQ(t.localPosition(), pos) << c.name;
        EXPECT_EQ(t.localScale(), scale) << c.name;
        EXPECT_EQ(t.localRotation(), rot) << c.name;
    }
}

TEST_F(TweenTest, PunchSwingsOutByThePunchFirst) {
    GameObject* go = GameObject::Create("Cell");
    Tweens::PunchScale(go->transform(), {0.3f, 0.3f, 0.3f}, 0.75f, 1, 1).SetEase(Ease::Linear);
    Run(0.25f);  // one vibration: out, back past the start, home, in equal thirds
    // The thirds are 0.25 s each: after the first the scale is at 1 + 0.3, after the second it is
    // below 1.
    EXPECT_NEAR(go->transform().localScale().x, 1.3f, 1e-5f);
    Run(0.25f);
    EXPECT_LT(go->transform().localScale().x, 1.0f);
}

TEST_F(TweenTest, DelayWaitsAndUnscaledTweensRunAtTimeScaleZero) {
    float scaled = 0, unscaled = 0;
    Tweens::To(nullptr, [&] { return scaled; }, [&](float v) { scaled = v; }, 1, 0.5f);
    Tween u = Tweens::To(nullptr, [&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 0.5f)
                  .SetUnscaled()
                  .SetDelay(0.25f);
    // Stops scaled time only, so the first tween still has its full 0.5 s to run when the scale
    // goes back to 1.
    Time::set_timeScale(0);
    Run(0.25f);
    EXPECT_EQ(unscaled, 0.0f) << "still in its delay";
    Run(0.5f);
    EXPECT_EQ(unscaled, 1.0f);
    EXPECT_FALSE(u.IsActive()) << "auto-killed after finishing";
    EXPECT_EQ(scaled, 0.0f) << "scaled time stands still";
    Time::set_timeScale(1);
    Run(0.5f);
    EXPECT_EQ(scaled, 1.0f);
}

TEST_F(TweenTest, KillRunsOnKillOnceAndOnCompleteOnlyWhenCompleting) {
    // Without completing, only OnKill runs and the value stays at OutQuad's 0.75; with it, the
    // value jumps to the end and OnComplete runs before OnKill.
    for (bool complete : {false, true}) {
        value = 0;
        std::vector<std::string> calls;
        Tween t = FloatTween(1, 1)
                      .OnComplete([&] { calls.push_back("complete"); })
                      .OnKill([&] { calls.push_back("kill"); });
        Run(0.5f);
        t.Kill(complete);
        t.Kill(complete);  // a second kill through the stale handle does nothing
        Run(1);
        if (complete) {
            EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
            EXPECT_EQ(value, 1.0f);
        } else {
            EXPECT_EQ(calls, (std::vector<std::string>{"kill"}));
            EXPECT_FLOAT_EQ(value, 0.75f) << "stays where it was killed";
        }
        EXPECT_FALSE(t.IsActive());
        // The tween behind this handle has gone, so these calls must change nothing: late is never
        // recorded and calls keeps its size.
        t.Restart();
        t.Complete();
        t.SetDelay(1).OnComplete([&] { calls.push_back("late"); });
        Run(0.1f);
        EXPECT_EQ(calls.size(), complete ? 2u : 1u) << "a stale handle is harmless";
    }
}

TEST_F(TweenTest, WhateverEndsATweenItsHolderReleasesOnce) {
    // A counted input block raised while a panel tweens, lowered in OnKill.
    struct Case {
        const char* name;
        std::function<void(Tween&, GameObject*)> end;
    };
    const Case cases[] = {
        {"runs to its end", [](Tween&, GameObject*) {}},
        {"killed half way", [](Tween& t, GameObject*) { t.Kill(); }},
        {"completed at once", [](Tween& t, GameObject*) { t.Complete(); }},
        {"its object destroyed", [](Tween&, GameObject* go) { GameObject::Destroy(go); }},
        {"killed by target", [](Tween&, GameObject* go) { Tweens::KillTweensOf(go); }},
    };
    for (const Case& c : cases) {
        int blocks = 0;
        GameObject* panel = GameObject::Create("Panel");
        // The count is back at 0 only if OnKill runs exactly once: never would leave 1, twice
        // would give -1.
        ++blocks;
        // The scale is already 1, so nothing visible changes, yet the tween lives its full 0.5 s
        // and is half way when end is called.
        Tween t = Tweens::Scale(panel->transform(), 1, 0.5f).SetUnscaled().OnKill([&] { --blocks; });
        Run(0.25f);
        c.end(t, panel);
        Run(1);
        EXPECT_EQ(blocks, 0) << c.name;
        EXPECT_FALSE(t.IsActive()) << c.name;
    }
    EXPECT_EQ(Tweens::AliveCount(), 0u);
}

TEST_F(TweenTest, ADestroyedTargetEndsTheTweenSilently) {
    GameObject* go = GameObject::Create("Gone");
    int updates = 0, completes = 0;
    Tween t = Tweens::LocalMove(go->transform(), {5, 0, 0}, 1)
                  .OnUpdate([&] { ++updates; })
                  .OnComplete([&] { ++completes; });
    Run(0.25f);
    const int before = updates;
    // No callback may run after this, not even OnComplete, since the Transform the tween was
    // moving is gone.
    GameObject::DestroyImmediate(go);
    Run(2);
    EXPECT_EQ(updates, before);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweens::AliveCount(), 0u);
}

TEST_F(TweenTest, WithAutoKillOffAFinishedTweenStaysAliveAndRestartsFromItsStart) {
    GameObject* go = GameObject::Create("Icon");
    int completes = 0;
    Tween t = Tweens::Scale(go->transform(), 2, 0.5f).SetAutoKill(false).OnComplete([&] { ++completes; });
    Run(1);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_EQ(go->transform().localScale().x, 2.0f);
    // Restart writes the start value at once, without waiting for a frame, and the second run
    // counts as another completion.
    t.Restart();
    EXPECT_EQ(go->transform().localScale().x, 1.0f) << "back to the captured start";
    EXPECT_TRUE(t.IsPlaying());
    Run(1);
    EXPECT_EQ(go->transform().localScale().x, 2.0f);
    EXPECT_EQ(completes, 2);
    GameObject::Destroy(go);
    world.RunFrames(2);
    EXPECT_FALSE(t.IsActive()) << "a kept tween ends with its object";
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweensIncludingTheirOwn) {
    float other = 0;
    Tween victim = FloatTween(10, 5);
    // Declared before it is assigned, so that the callback can capture it by reference and find
    // the real handle there when it runs.
    Tween self;
    self = Tweens::To(nullptr, [] { return 0.0f; }, [](float) {}, 1, 0.25f).OnUpdate([&] {
        // Both kills land while tweens are being updated, one of them on the tween whose callback
        // is running. The callback runs once, so a single new tween is made.
        victim.Kill();
        self.Kill();
        Tweens::To(nullptr, [&] { return other; }, [&](float v) { other = v; }, 1, 0.25f).SetEase(Ease::Linear);
    });
    world.Tick(kDt);
    EXPECT_FALSE(self.IsActive());
    EXPECT_FALSE(victim.IsActive());
    EXPECT_EQ(other, 0.0f) << "a tween made in a callback starts with the next frame";
    Run(0.25f);
    EXPECT_EQ(other, 1.0f);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    FloatTween(1, 0.25f).SetLoops(2, LoopType::Yoyo).SetEase(Ease::Linear);
    // 0.375 s is one loop of 0.25 s and half of the next, which runs backwards from 1 to 0.
    Run(0.375f);
    EXPECT_FLOAT_EQ(value, 0.5f) << "half way back";
    Run(0.25f);
    EXPECT_EQ(value, 0.0f) << "an even number of yoyo loops ends at the start";
    value = 0;
    int completes = 0;
    // Three loops take 0.75 s in all, and OnComplete comes once after the last, not after each.
    FloatTween(1, 0.25f).SetLoops(3).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    Run(0.375f);
    EXPECT_FLOAT_EQ(value, 0.5f) << "second loop restarted from the start";
    Run(1);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, PathRunsThroughTheWayPointsAtConstantSpeed) {
    GameObject* go = GameObject::Create("Rider");
    Tween t = Tweens::Path(go->transform(), {{1, 0, 0}, {1, 3, 0}}, 1).SetEase(Ease::Linear);
    Run(0.5f);  // half of the 4 units: 1 along x, then 1 up
    Vector3 p = go->transform().position();
    EXPECT_NEAR(p.x, 1, 1e-5f);
    EXPECT_NEAR(p.y, 1, 1e-5f);
    Run(0.5f);
    EXPECT_EQ(go->transform().position(), (Vector3{1, 3, 0}));
    EXPECT_FALSE(t.IsActive());

    // The path begins where the object stands, so it goes back to the origin to run the same way
    // again.
    go->transform().set_position({});
    Tweens::Path(go->transform(), {{1, 0, 0}, {1, 3, 0}}, 1, {false, false}).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_EQ(go->transform().position(), (Vector3{1, 0, 0})) << "equal time per segment";
}

TEST_F(TweenTest, SequencePlacesTweensAndCallbacksOnOneTimeLine) {
    float x = 0, y = 0;
    std::vector<std::string> calls;
    auto xTo = [&](float end, float s) {
        return Tweens::To(nullptr, [&] { return x; }, [&](float v) { x = v; }, end, s).SetEase(Ease::Linear);
    };
    Sequence s = Tweens::NewSequence();
    // On the time line x goes to 1 by 0.5 s with y beside it, the first callback sits at 0.5, the
    // interval holds until 2.5, and x reaches -1 at 3. The inserted callback is placed by absolute
    // time, at 1 s, whatever was appended before it.
    s.Append(xTo(1, 0.5f))
        .Join(Tweens::To(nullptr, [&] { return y; }, [&](float v) { y = v; }, 2, 0.25f))
        .AppendCallback([&] { calls.push_back("in at " + std::to_string(Time::unscaledTime())); })
        .AppendInterval(2)
        .Append(xTo(-1, 0.5f))
        .InsertCallback(1, [&] { calls.push_back("insert"); })
        .SetUnscaled()
        .OnComplete([&] { calls.push_back("done"); });
    Time::set_timeScale(0);
    Run(0.25f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_EQ(y, 2.0f) << "joined: ran alongside the first";
    Run(0.25f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"in at 0.500000"}));
    Run(2);
    EXPECT_EQ(x, 1.0f) << "the interval holds";
    EXPECT_EQ(calls.size(), 2u);
    // 2.75 s is half way from 1 to -1, which is 0. A start captured when the tween was made would
    // be 0 and give -0.5 here.
    Run(0.25f);
    EXPECT_FLOAT_EQ(x, 0.0f) << "the second tween starts from where the first ended";
    Run(0.25f);
    EXPECT_EQ(x, -1.0f);
    EXPECT_EQ(calls.back(), "done");
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(Tweens::AliveCount(), 0u) << "children end with their sequence";
}

TEST_F(TweenTest, ABigFrameOverASequenceRunsEverythingInOrder) {
    float x = 0;
    std::vector<float> seen;
    // The first tween ends at 0.25 s, where the callback sits, and the second runs from 0.5 to
    // 0.75 s. The callback must see 1: a 0 would mean it ran too early, a 3 too late.
    Tweens::NewSequence()
        .Append(Tweens::To(nullptr, [&] { return x; }, [&](float v) { x = v; }, 1, 0.25f))
        .AppendCallback([&] { seen.push_back(x); })
        .Insert(0.5f, Tweens::To(nullptr, [&] { return x; }, [&](float v) { x = v; }, 3, 0.25f))
        .SetUnscaled();
    world.Tick(1);  // one frame over the whole sequence
    EXPECT_EQ(seen, (std::vector<float>{1}));
    EXPECT_EQ(x, 3.0f);
}

TEST_F(TweenTest, KillingASequenceEndsItsChildrenAndCompletingItRunsThemToTheEnd) {
    int childKills = 0, childCompletes = 0, callbacks = 0;
    auto child = [&] {
        return FloatTween(1, 0.5f).OnKill([&] { ++childKills; }).OnComplete([&] { ++childCompletes; });
    };
    Sequence a = Tweens::NewSequence();
    a.Append(child()).Append(child());
    Run(0.25f);
    // At 0.25 s the second child has not begun, yet its OnKill must run too.
    a.Kill();
    EXPECT_EQ(childKills, 2);
    EXPECT_EQ(childCompletes, 0);

    value = 0;
    Sequence b = Tweens::NewSequence();
    b.Append(child()).AppendCallback([&] { ++callbacks; }).Append(child());
    // No frame has run yet: Complete alone takes both children and the callback to the end.
    // childCompletes was still 0 after the first sequence, so the 2 counts only these children.
    b.Complete();
    EXPECT_EQ(childCompletes, 2);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(b.IsActive());
}

TEST_F(TweenTest, KillTweensOfEndsOnlyThatObjectsTweens) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    Tween ta1 = Tweens::Scale(a->transform(), 2, 1);
    Tween ta2 = Tweens::LocalMove(a->transform(), {1, 1, 1}, 1);
    Tween tb = Tweens::Scale(b->transform(), 2, 1);
    // Returns how many tweens it ended; passing true takes them to their end values first.
    EXPECT_EQ(Tweens::KillTweensOf(a, true), 2);
    EXPECT_EQ(a->transform().localScale().x, 2.0f) << "completed on kill";
    EXPECT_FALSE(ta1.IsActive());
    EXPECT_FALSE(ta2.IsActive());
    EXPECT_TRUE(tb.IsActive());
}
