#pragma once
// The rainbow bridge's shape and its build, without the scene: a circular arc
// over the chord from z = 0 to z = length in the bridge's y-z plane, subtending
// angle degrees at the circle's centre, and a build front that moves along z at
// buildSpeed per second and leaves a point every 0.2 behind it, each at the
// arc's height. The front stops at the far end, so however long a frame is,
// the last point lies at most one step past it; no point is ever NaN.
#include <optional>
#include <vector>

#include "engine/math/Vector.h"

class RainbowArc {
public:
    static constexpr float kStep = 0.2f;  // between two points along z

    // None, with a log line, when the length or the build speed is 0 or less
    // (or not a number), or the angle lies outside (0°, 180°].
    static std::optional<RainbowArc> Make(float length, float angleDegrees, float buildSpeed);

    float length = 0;
    float buildSpeed = 0;
    // In double: for small angles the radius is large and the height a small difference of large values.
    double radius = 0;
    double centreZ = 0;      // length / 2
    double centreDepth = 0;  // how far the circle's centre lies below the chord

    // The middle of the arc above the chord.
    float Height() const;
    // Above the chord at z: 0 at both ends, Height() in the middle; beyond the circle (a last
    // point just past an end of a half circle) it stays at -centreDepth instead of NaN.
    float ArcHeight(float z) const;

    // ---- the build ----
    float frontZ = 0;
    int pointIndex = 0;  // the last point; point 0 is the start
    bool buildDone = false;
    // One frame: moves the front and appends the points it passes, as (0, height, z).
    void Step(float frameSeconds, std::vector<eng::Vector3>& added);
};
