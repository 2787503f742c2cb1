#include "engine/platform/Random.h"

#include <algorithm>
#include <cmath>

namespace eng {

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);  // 1 … 2^32 - 1
    // Multiply-shift with rejection of the short last interval: uniform, no modulo bias.
    const uint64_t threshold = (uint64_t{1} << 32) % span;
    uint64_t product;
    do product = uint64_t{NextUInt()} * span;
    while ((product & 0xFFFFFFFFu) < threshold);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(product >> 32));
}

float RandomSource::Value() { return static_cast<float>(NextUInt() / 4294967295.0); }

float RandomSource::Range(float min, float max) {
    const float v = static_cast<float>(min + (static_cast<double>(max) - min) * (NextUInt() / 4294967295.0));
    // Rounding to float must not step outside the ends.
    return std::clamp(v, std::min(min, max), std::max(min, max));
}

Vector3 RandomSource::InsideUnitSphere() {
    for (;;) {
        const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 RandomSource::OnUnitSphere() {
    for (;;) {
        const Vector3 p = InsideUnitSphere();
        const float sq = p.SqrMagnitude();
        if (sq > 1e-4f) return p / std::sqrt(sq);  // too short a vector has no reliable direction
    }
}

void Random::SeedFromSystem() {
    std::random_device entropy;
    Seed(entropy());
}

RandomSource& Random::Shared() {
    static RandomSource source;
    return source;
}

}  // namespace eng
