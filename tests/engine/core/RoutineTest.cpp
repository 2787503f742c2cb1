/*
 * Checks routines, which are coroutines that belong to a component and are resumed by the frames
 * of the world, and the delayed calls by name. Each test starts a routine on the host, moves time
 * on and reads the texts the routine has written to the host's log. The waits differ in their
 * clock: scaled time stands still at time scale 0 and real time does not. Stopping, disabling or
 * destroying the owner ends its routines for good.
 */
#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace eng;

namespace {
// The log is part of the component, so it must not be read once the host has been destroyed.
struct Host : Component {
    std::vector<std::string> log;
};

class RoutineTest : public ::testing::Test {
protected:
    World world;
    // Needs the world to exist already, so it has to stay declared after it: members are
    // initialised in the order of declaration.
    Host* host = GameObject::Create("H")->AddComponent<Host>();
};

// Calling this only creates the routine; "begin" is written when StartRoutine runs it to its first
// wait. Each later text marks the end of one kind of wait.
Routine Steps(Host* h) {
    h->log.push_back("begin");
    co_await Wait::NextFrame();
    h->log.push_back("frame");
    co_await Wait::Seconds(0.5f);
    h->log.push_back("seconds");
    co_await Wait::Realtime(0.7f);
    h->log.push_back("realtime");
}

Routine Child(Host* h) {
    h->log.push_back("child");
    co_await Wait::Seconds(0.1f);
    h->log.push_back("child-done");
}

// Awaiting another routine runs it as a part of this one, which goes on when the child has ended.
Routine Parent(Host* h) {
    co_await Child(h);
    h->log.push_back("parent-after");
}
}  // namespace

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenFollowsItsWaits) {
    host->StartRoutine(Steps(host), "Steps");
    EXPECT_EQ(host->log, (std::vector<std::string>{"begin"}));
    // This frame ends the first wait and begins the half second: 0.45 s are too few, and 0.55 s
    // after the second run are enough.
    world.Tick(1.0f / 60);
    EXPECT_EQ(host->log.back(), "frame");
    world.RunFor(0.45f);
    EXPECT_EQ(host->log.back(), "frame");
    world.RunFor(0.1f);
    EXPECT_EQ(host->log.back(), "seconds");
    // Real time runs while the game is paused.
    Time::set_timeScale(0);
    world.RunFor(0.75f);
    EXPECT_EQ(host->log.back(), "realtime");
    // A routine that ran to its end is forgotten under its name and no longer counted by the
    // world.
    EXPECT_FALSE(host->IsRoutineRunning("Steps"));
    EXPECT_EQ(world.routineCount(), 0u);
}

TEST_F(RoutineTest, ScaledWaitsStandStillWhilePaused) {
    host->StartRoutine(Child(host), "c");
    Time::set_timeScale(0);
    world.RunFor(2.0f);
    EXPECT_EQ(host->log.back(), "child");
    Time::set_timeScale(1);
    world.RunFor(0.12f);
    EXPECT_EQ(host->log.back(), "child-done");
}

TEST_F(RoutineTest, NestedRoutineResumesItsParent) {
    host->StartRoutine(Parent(host));
    world.RunFor(0.2f);
    EXPECT_EQ(host->log, (std::vector<std::string>{"child", "child-done", "parent-after"}));
}

TEST_F(RoutineTest, StopByNameAndStopWhenOwnerIsDisabledOrDestroyed) {
    host->StartRoutine(Steps(host), "A");
    host->StopRoutine("A");
    EXPECT_FALSE(host->IsRoutineRunning("A"));
    world.RunFor(2.0f);
    EXPECT_EQ(host->log, (std::vector<std::string>{"begin"}));

    host->log.clear();
    host->StartRoutine(Steps(host), "B");
    // Off and on again with no frame between: if disabling merely paused the routine, the run
    // below would resume it and write "frame".
    host->gameObject().SetActive(false);
    host->gameObject().SetActive(true);
    world.RunFor(2.0f);
    EXPECT_EQ(host->log, (std::vector<std::string>{"begin"})) << "disabling stops routines";

    host->StartRoutine(Steps(host), "C");
    GameObject::DestroyImmediate(&host->gameObject());
    world.RunFor(2.0f);  // must not resume into a destroyed owner
    EXPECT_EQ(world.routineCount(), 0u);
}

TEST_F(RoutineTest, InactiveOwnerCannotStartARoutine) {
    host->gameObject().SetActive(false);
    // The routine object is created here but refused, so not even its first part runs and the log
    // stays empty.
    EXPECT_FALSE(host->StartRoutine(Steps(host)));
    EXPECT_TRUE(host->log.empty());
}

TEST_F(RoutineTest, NamedAwaiterKeepsWhatItsConditionCaptures) {
    auto shared = std::make_shared<int>(0);
    // Watches the value without keeping it alive, to show when the routine lets go of it.
    std::weak_ptr<int> watch = shared;
    // The lambda captures nothing and takes its data as parameters: parameters are copied into the
    // coroutine's own frame, whereas captures would stay in the lambda object.
    auto r = [](std::shared_ptr<int> value, Host* h) -> Routine {
        // The awaiter is a named local, so it lives in the coroutine's frame across the wait,
        // along with the condition's own copy of the pointer.
        auto ready = Wait::Until([value] { return *value == 1; });
        co_await ready;
        h->log.push_back("seen " + std::to_string(value.use_count()));
    };
    host->StartRoutine(r(shared, host));
    world.RunFrames(2);
    *shared = 1;
    // Gives up the test's share; those in the routine must keep the value alive until it ends,
    // after which watch has expired.
    shared.reset();
    EXPECT_FALSE(watch.expired()) << "the routine and its condition still hold it";
    world.RunFrames(2);
    ASSERT_EQ(host->log.size(), 1u);
    EXPECT_TRUE(watch.expired());
}

TEST_F(RoutineTest, WaitUntilAndFixedStep) {
    bool flag = false;
    int fixedSeen = 0;
    auto r = [](bool* f, Host* h) -> Routine {
        co_await Wait::Until([f] { return *f; });
        h->log.push_back("until");
    };
    auto fx = [](int* n) -> Routine {
        for (int i = 0; i < 3; ++i) {
            co_await Wait::FixedStep();
            // The code after this wait runs inside a fixed step, not in the normal update.
            EXPECT_TRUE(Time::inFixedTimeStep());
            ++*n;
        }
    };
    host->StartRoutine(r(&flag, host));
    host->StartRoutine(fx(&fixedSeen));
    // The condition is false for three frames, so the first routine must still be waiting.
    world.RunFrames(3);
    EXPECT_TRUE(host->log.empty());
    flag = true;
    world.RunFrames(1);
    EXPECT_EQ(host->log, (std::vector<std::string>{"until"}));
    // 0.1 s hold five fixed steps of 0.02 s, more than the three the loop needs.
    world.RunFor(0.1f);
    EXPECT_EQ(fixedSeen, 3);
}

TEST_F(RoutineTest, RoutineCanStopItself) {
    auto self = [](Host* h) -> Routine {
        co_await Wait::NextFrame();
        // Stopping from inside must not destroy the coroutine while it is still executing.
        h->StopRoutine("self");
        h->log.push_back("after-stop");  // runs to the next wait, then never resumes
        co_await Wait::NextFrame();
        h->log.push_back("never");
    };
    host->StartRoutine(self(host), "self");
    world.RunFrames(5);
    EXPECT_EQ(host->log, (std::vector<std::string>{"after-stop"}));
}

TEST_F(RoutineTest, NamedDelayedCallsOnBothClocksAndCancel) {
    int scaled = 0, real = 0, repeat = 0, cancelled = 0;
    host->Invoke("scaled", 0.5f, [&] { ++scaled; });
    host->Invoke("real", 0.5f, [&] { ++real; }, TimeKind::Real);
    // First after 0.1 s, then every 0.2 s; the next call after the third would come at 0.7, beyond
    // the 0.55 s that are run.
    host->InvokeRepeating("rep", 0.1f, 0.2f, [&] { ++repeat; });
    host->Invoke("gone", 0.1f, [&] { ++cancelled; });
    EXPECT_TRUE(host->IsInvoking("gone"));
    host->CancelInvoke("gone");
    EXPECT_FALSE(host->IsInvoking("gone"));
    Time::set_timeScale(0);
    // 0.6 s pass on the real clock and none on the scaled one, so just the call on real time is
    // due.
    world.RunFor(0.6f);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    Time::set_timeScale(1);
    world.RunFor(0.55f);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(repeat, 3);  // at 0.1, 0.3 and 0.5
    EXPECT_EQ(cancelled, 0);
    // Without a name this cancels all calls of the host, so the repeating one stays at 3.
    host->CancelInvoke();
    world.RunFor(1.0f);
    EXPECT_EQ(repeat, 3);
}
