#include "scenes/rainbow/RainbowArc.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace {
constexpr double kDegrees = 3.14159265358979 / 180;
}  // namespace

std::optional<RainbowArc> RainbowArc::Make(float length, float angleDegrees, float buildSpeed) {
    // Written so that NaN fails each test too.
    if (!(length > 0) || !std::isfinite(length) || !(buildSpeed > 0) || !std::isfinite(buildSpeed)) {
        eng::Log::Error("彩虹桥长度或速度无效: " + std::to_string(length) + ", " + std::to_string(buildSpeed));
        return std::nullopt;
    }
    if (!(angleDegrees > 0 && angleDegrees <= 180)) {
        eng::Log::Error("彩虹桥角度无效: " + std::to_string(angleDegrees));
        return std::nullopt;
    }
    RainbowArc arc;
    arc.length = length;
    arc.buildSpeed = buildSpeed;
    arc.radius = length / (2 * std::sin(angleDegrees / 2 * kDegrees));
    const double half = (180 - static_cast<double>(angleDegrees)) / 2 * kDegrees;
    arc.centreZ = arc.radius * std::cos(half);
    arc.centreDepth = arc.radius * std::sin(half);
    return arc;
}

float RainbowArc::Height() const { return static_cast<float>(radius - centreDepth); }

float RainbowArc::ArcHeight(float z) const {
    const double d = z - centreZ;
    // Past the circle (the last step beyond an end) the square root would be NaN.
    return static_cast<float>(std::sqrt(std::max(0.0, radius * radius - d * d)) - centreDepth);
}

void RainbowArc::Step(float frameSeconds, std::vector<eng::Vector3>& added) {
    if (buildDone) return;
    if (frameSeconds > 0 && std::isfinite(frameSeconds)) frontZ += buildSpeed * frameSeconds;
    if (frontZ > length) {
        buildDone = true;
        frontZ = length;  // a long frame does not run the points on past the far end
    }
    while (frontZ > static_cast<float>(pointIndex) * kStep) {
        ++pointIndex;
        const float z = static_cast<float>(pointIndex) * kStep;
        added.push_back({0, ArcHeight(z), z});
    }
}
