// The sword trial's pull loop, stepped frame by frame with a script of holds
// and releases: how many pulls a hold makes, which hearts they spend, and when
// the trial is won or lost.
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "scenes/sword/PullLoop.h"

namespace {

constexpr float kFrame = 0.25f;  // exact in binary: four frames make the second, the fifth pulls

struct Case {
    const char* what;
    int hearts, extraHearts;
    std::vector<std::pair<bool, int>> script;  // held or not, for that many frames
    int pulls, heartsLeft, extraLeft;
    bool running, succeeded;
};

}  // namespace

TEST(PullLoopTest, HoldsReleasesAndHeartsDecideThePullsAndTheEnd) {
    const Case cases[] = {
        {"thirteen hearts held to the end: the last pull spends the last heart and wins", 13, 0,
         {{true, 13 * 5}}, 13, 0, 0, false, true},
        {"twelve hearts run out after twelve pulls: the trial is lost", 12, 0, {{true, 12 * 5}}, 12, 0, 0, false, false},
        {"frames after the end change nothing", 12, 0, {{true, 12 * 5}, {true, 20}}, 12, 0, 0, false, false},
        {"extra hearts go first", 11, 2, {{true, 2 * 5}}, 2, 11, 0, true, false},
        {"extra hearts count toward the thirteen", 11, 2, {{true, 13 * 5}}, 13, 0, 0, false, true},
        {"a full second held is not yet a pull: the next frame makes it", 13, 0, {{true, 4}}, 0, 13, 0, true, false},
        {"a one-frame release between starts that second again", 13, 0, {{true, 4}, {false, 1}, {true, 4}}, 0, 13, 0,
         true, false},
        {"after the release, a whole new second makes the pull", 13, 0, {{true, 4}, {false, 1}, {true, 5}}, 1, 12, 0,
         true, false},
        {"not pressed: nothing is spent", 13, 0, {{false, 100}}, 0, 13, 0, true, false},
        {"no hearts at all: over before it starts", 0, 0, {{true, 20}}, 0, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PullLoop loop(c.hearts, c.extraHearts);
        int pulls = 0;
        for (const auto& [held, frames] : c.script)
            for (int i = 0; i < frames; ++i) pulls += loop.Step(kFrame, held) ? 1 : 0;
        EXPECT_EQ(pulls, c.pulls);
        EXPECT_EQ(loop.pullCount, c.pulls);
        EXPECT_EQ(loop.hearts, c.heartsLeft);
        EXPECT_EQ(loop.extraHearts, c.extraLeft);
        EXPECT_EQ(loop.running(), c.running);
        EXPECT_EQ(loop.succeeded(), c.succeeded);
    }
}

TEST(PullLoopTest, ALongFrameStillNeedsOneMoreFrameToPull) {
    PullLoop loop(13, 0);
    EXPECT_FALSE(loop.Step(5.0f, true));  // a hitch: the second is full at once
    EXPECT_TRUE(loop.Step(0.0f, true));
    EXPECT_EQ(loop.pullCount, 1);
    EXPECT_EQ(loop.holdTime, 0);
}
