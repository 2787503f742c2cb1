// The rainbow bridge's arc and build as numbers: its shape over the angles it
// accepts, the refused lengths, speeds and angles, and the points a build lays
// down frame by frame and over one long hitch, never NaN.
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "scenes/rainbow/RainbowArc.h"

namespace {
// Gathers the points of successive frames until the arc reports its build done. maxFrames ends the
// loop for a build that never finishes, and the caller then finds buildDone still false.
std::vector<eng::Vector3> BuildAll(RainbowArc& arc, float frame, int maxFrames = 100000) {
    std::vector<eng::Vector3> points;
    for (int i = 0; i < maxFrames && !arc.buildDone; ++i) arc.Step(frame, points);
    return points;
}
}  // namespace

TEST(RainbowArcTest, TheArcMeetsTheChordAtBothEndsForEveryAcceptedAngle) {
    const struct {
        // For a chord of 10 the radius is 5 / sin(angle / 2) and the height is the radius minus
        // the centre's depth: at 60 degrees, 10 - 8.660254 = 1.339746. At 0.001 degrees the radius
        // is about 573000, where floats lie 1/16 apart, so that subtraction done in float would
        // lose the height.
        float angle, height;
    } cases[] = {
        {90, 2.0710678f},  // the default bridge: radius 7.0710678, centre 5 along and 5 below
        {180, 5},          // a half circle
        {60, 1.3397460f},
        {1, 0.0218166f},
        {0.001f, 0.0000218f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        const auto arc = RainbowArc::Make(10, c.angle, 10);
        ASSERT_TRUE(arc);
        EXPECT_NEAR(arc->Height(), c.height, 1e-4f);
        EXPECT_NEAR(arc->ArcHeight(5), c.height, 1e-4f);
        EXPECT_NEAR(arc->centreZ, 5, 1e-4f);
        EXPECT_NEAR(arc->ArcHeight(0), 0, 1e-3f);
        EXPECT_NEAR(arc->ArcHeight(10), 0, 1e-3f);
        // On the half circle 10.2 lies 5.2 from the centre with a radius of 5, so plain Pythagoras
        // would take the root of 25 - 27.04.
        EXPECT_FALSE(std::isnan(arc->ArcHeight(10.2f))) << "a step past the end";
    }
    const auto standard = RainbowArc::Make(10, 90, 10);
    EXPECT_NEAR(standard->radius, 7.0710678, 1e-5);
    EXPECT_NEAR(standard->centreDepth, 5, 1e-5);
}

TEST(RainbowArcTest, ABadLengthSpeedOrAngleBuildsNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float length, angle, speed;
    } cases[] = {
        {0, 90, 10}, {-1, 90, 10}, {nan, 90, 10}, {10, 90, 0}, {10, 90, -2},
        {10, 0, 10}, {10, -30, 10}, {10, 180.5f, 10}, {10, 360, 10}, {10, nan, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << " " << c.angle << " " << c.speed);
        // Cleared for each row, or a line logged for an earlier one would satisfy the check below.
        eng::Log::Clear();
        EXPECT_FALSE(RainbowArc::Make(c.length, c.angle, c.speed));
        EXPECT_TRUE(eng::Log::Contains("彩虹桥")) << "a log line says why";
    }
}

TEST(RainbowArcTest, TheBuildLaysAPointEveryStepUpToOneStepPastTheEnd) {
    const struct {
        const char* what;
        // At speed 10 a frame of 1/60 s moves the front about 0.17, less than one step of 0.2,
        // while 0.07 s moves it 0.7, past three or four steps. Ten seconds would carry it 100
        // along a length of 10.
        float angle, frame;
    } cases[] = {
        {"sixty frames a second", 90, 1.0f / 60},
        {"a half circle", 180, 1.0f / 60},
        {"one hitch of ten seconds", 90, 10},
        {"a front that passes several points a frame", 120, 0.07f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto arc = *RainbowArc::Make(10, c.angle, 10);
        const auto points = BuildAll(arc, c.frame);
        std::vector<eng::Vector3> more;
        ASSERT_TRUE(arc.buildDone);
        ASSERT_GE(points.size(), 50u);
        EXPECT_LE(points.size(), 51u);
        EXPECT_LE(points.back().z, 10 + RainbowArc::kStep + 1e-4f);
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(points[i].z, RainbowArc::kStep * static_cast<float>(i + 1), 1e-4f);
            EXPECT_FALSE(std::isnan(points[i].y));
            // The centre's level is the lowest a point may lie: 0 for the half circle, -5 for 90
            // degrees.
            EXPECT_GE(points[i].y, -arc.centreDepth - 1e-4f);
        }
        arc.Step(1, more);
        EXPECT_TRUE(more.empty()) << "a finished build adds nothing";
    }
}

TEST(RainbowArcTest, TheDefaultBridgeTakesAboutOneSecond) {
    auto arc = *RainbowArc::Make(10, 90, 10);
    std::vector<eng::Vector3> points;
    int frames = 0;
    // Length 10 at speed 10 takes one second, or 60 frames. The cap stops the loop if the build
    // never ends, and a count of 1000 then fails the check.
    while (!arc.buildDone && frames < 1000) {
        arc.Step(1.0f / 60, points);
        ++frames;
    }
    EXPECT_NEAR(frames, 60, 1);
}
