// One frame of the whale's steering and one physics step of its path: up wins
// over down, the height range cuts the input toward its ends and holds the
// whale there, the up-and-down blend snaps to 0, a boost runs ten seconds from
// the last target, a speed of 0 leaves the trail time alone, and before the
// camera move ends the whale swims straight ahead whatever is held.
#include <gtest/gtest.h>

#include <optional>

#include "scenes/whale/WhaleSwim.h"

namespace {

using whale::SwimInput;
using whale::SwimState;

// The whale may swim from 0 to 40, that is 20 either side of its start height.
constexpr float kStart = 20, kStep = 20, kTop = kStart + kStep, kBottom = kStart - kStep;

// Sets only the buttons and the height range. The speeds keep the defaults of SwimInput, which the
// expected values below depend on.
SwimInput Held(bool up, bool down) {
    SwimInput in;
    in.isUp = up;
    in.isDown = down;
    in.startY = kStart;
    in.heightStep = kStep;
    return in;  // cruising 10, boost 20
}

TEST(WhaleSwimTest, OneFrameOfSteering) {
    // The state lists height, speed, blend, boost time left and whether a boost was on. With a
    // step of 0.1 s, a released blend loses a tenth (0.5 to 0.45), and the speed covers three
    // tenths of the gap to its goal (10 to 13 when boosting toward 20). A blend of 0.0105 would
    // ease to 0.00945, which is small enough to become 0. At an end of the range, the input
    // pointing outward counts as released, so the blend eases back there too.
    struct Case {
        const char* what;
        SwimState state;
        SwimInput input;
        float y, moveSpeed, upBlend;
        bool emits;
        std::optional<float> trailTime;
    } cases[] = {
        {"up", {kStart, 10, 0, 0, false}, Held(true, false), kStart, 10, 0.1f, false, {}},
        {"down", {kStart, 10, 0, 0, false}, Held(false, true), kStart, 10, -0.1f, false, {}},
        {"up and down: up wins", {kStart, 10, 0, 0, false}, Held(true, true), kStart, 10, 0.1f, false, {}},
        {"released: the blend eases back", {kStart, 10, 0.5f, 0, false}, Held(false, false), kStart, 10, 0.45f,
         false, {}},
        {"released: a small blend snaps to 0", {kStart, 10, 0.0105f, 0, false}, Held(false, false), kStart, 10, 0,
         false, {}},
        {"at the top, up is cut and the height held", {kTop + 0.3f, 10, 0.5f, 0, false}, Held(true, false), kTop, 10,
         0.45f, false, {}},
        {"at the top, down still goes down", {kTop, 10, 0, 0, false}, Held(false, true), kTop, 10, -0.1f, false, {}},
        {"at the top with nothing held", {kTop + 1, 10, 0, 0, false}, Held(false, false), kTop, 10, 0, false, {}},
        {"at the bottom, down is cut", {kBottom - 0.2f, 10, -0.5f, 0, false}, Held(false, true), kBottom, 10, -0.45f,
         false, {}},
        {"at the bottom, up still goes up", {kBottom, 10, 0, 0, false}, Held(true, false), kBottom, 10, 0.1f, false,
         {}},
        {"boosting: toward the boost speed, trails on", {kStart, 10, 0, 5, false}, Held(false, false), kStart, 13, 0,
         true, 15.0f / 13},
        {"cruising: toward the cruising speed, trails off", {kStart, 20, 0, 0, true}, Held(false, false), kStart, 17,
         0, false, {}},
        {"from rest the speed rises", {kStart, 0, 0, 0, false}, Held(false, false), kStart, 3, 0, false, {}},
    };
    for (const Case& c : cases) {
        const whale::SwimFrame f = whale::Step(c.state, c.input, 0.1f);
        EXPECT_FLOAT_EQ(f.state.y, c.y) << c.what;
        EXPECT_FLOAT_EQ(f.state.moveSpeed, c.moveSpeed) << c.what;
        EXPECT_NEAR(f.state.upBlend, c.upBlend, 1e-6f) << c.what;
        EXPECT_EQ(f.trailsEmit, c.emits) << c.what;
        // Fatal, because the block below dereferences both optionals once the expected one holds a
        // value.
        ASSERT_EQ(f.trailTime.has_value(), c.trailTime.has_value()) << c.what;
        if (c.trailTime) {
            EXPECT_FLOAT_EQ(*f.trailTime, *c.trailTime) << c.what;
        }
        EXPECT_FLOAT_EQ(f.velocity.x, 0) << c.what;
        // The velocity uses the speed and blend after the step, not those passed in: holding up
        // from level at speed 10 gives y = 10 * 0.1 = 1 and z = 10.
        EXPECT_FLOAT_EQ(f.velocity.y, f.state.moveSpeed * f.state.upBlend) << c.what;
        EXPECT_FLOAT_EQ(f.velocity.z, f.state.moveSpeed) << c.what;
    }
}

TEST(WhaleSwimTest, TheBlendSettlesAtExactlyZeroAfterRelease) {
    SwimState s{kStart, 10, 1, 0, false};
    // Each step keeps 59/60 of the blend, so easing alone would still leave about 0.001 after 400
    // steps and never reach 0. The cap on the count also ends the loop if the blend never settles.
    for (int i = 0; i < 400 && s.upBlend != 0; ++i) s = whale::Step(s, Held(false, false), 1.0f / 60).state;
    EXPECT_EQ(s.upBlend, 0);
}

TEST(WhaleSwimTest, AtASpeedOfZeroABoostLeavesTheTrailTimeAlone) {
    SwimInput in = Held(false, false);
    // Both speeds are 0, so the boost has nothing to speed up to and the whale stays at rest. The
    // trail time of 15 / speed would then divide by 0, so none is given, though the trails still
    // emit.
    in.origMoveSpeed = 0;
    in.fastMoveSpeed = 0;
    const whale::SwimFrame f = whale::Step({kStart, 0, 0, 3, false}, in, 0.1f);
    EXPECT_TRUE(f.trailsEmit);
    EXPECT_FALSE(f.trailTime.has_value());
    EXPECT_EQ(f.velocity, eng::Vector3::Zero());
    EXPECT_EQ(whale::AnimatorSpeed(0, 0, true), 0) << "no division by a cruising speed of 0";
    // A zero velocity has no direction to normalize, so the position must come back unchanged
    // rather than as NaN.
    EXPECT_EQ(whale::Move({1, 2, 3}, f.velocity, 0, true, 0.02f), eng::Vector3(1, 2, 3));
}

TEST(WhaleSwimTest, TwoTargetsFiveSecondsApartBoostUntilTenSecondsAfterTheSecond) {
    const float dt = 0.02f;
    SwimState s{kStart, 10, 0, 0, false};
    float lastBoosting = -1;
    for (int i = 0; i <= 1000; ++i) {  // 20 s
        const float t = static_cast<float>(i) * dt;
        // A target sets the time to 10 and does not add to it. Step 250 is 5 s, when about 5 s are
        // left; these are replaced, so the boost ends near 15 s, where adding would carry it to 20
        // s.
        if (i == 0 || i == 250) s.boostTime = 10;  // a target at 0 s and at 5 s
        s = whale::Step(s, Held(false, false), dt).state;
        if (s.isBoosting) lastBoosting = t;
    }
    // Two steps of slack allow for the frame in which the countdown reaches 0 and for rounding in
    // the repeated subtraction.
    EXPECT_NEAR(lastBoosting, 15, 2 * dt);
}

TEST(WhaleSwimTest, BeforeTheCameraMoveEndsTheWhaleSwimsStraightAhead) {
    // Move takes only the direction from the velocity and covers speed * dt = 10 * 0.02 = 0.2.
    // Climbing at 45 degrees splits this into 0.2 / √2 = 0.1414 on each axis. Before control
    // starts, y is dropped and the full 0.2 goes along z.
    struct Case {
        bool controlStarted;
        eng::Vector3 velocity, expected;
    } cases[] = {
        {false, {0, 10, 10}, {0, 0, 0.2f}},
        {false, {0, -10, 10}, {0, 0, 0.2f}},
        {true, {0, 10, 10}, {0, 0.14142136f, 0.14142136f}},
        {true, {0, 0, 10}, {0, 0, 0.2f}},
    };
    for (const Case& c : cases) {
        const eng::Vector3 to = whale::Move({}, c.velocity, 10, c.controlStarted, 0.02f);
        EXPECT_NEAR(to.y, c.expected.y, 1e-5f) << c.controlStarted;
        EXPECT_NEAR(to.z, c.expected.z, 1e-5f) << c.controlStarted;
    }
}

TEST(WhaleSwimTest, TheAnimatorRunsWithTheSpeedWhileSwimming) {
    // The rate is the current speed over the cruising speed, 15 / 10 = 1.5, so the strokes quicken
    // during a boost. When the whale is not swimming it is 0, whatever the speed.
    EXPECT_FLOAT_EQ(whale::AnimatorSpeed(15, 10, true), 1.5f);
    EXPECT_EQ(whale::AnimatorSpeed(15, 10, false), 0);
}

}  // namespace
