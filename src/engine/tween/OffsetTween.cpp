/*
 * Builds the offset curves for punch and shake and samples them. Both builders put a zero key at
 * each end, and SampleKeys spreads the keys evenly over progress 0..1.
 */
#include "engine/tween/OffsetTween.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace eng {
namespace {
constexpr int kMaxKeys = 1000;  // bounds the memory of absurd vibratos
}

std::vector<Vector3> PunchKeys(Vector3 punch, int vibrato, float elasticity) {
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    // Clamped before doubling, so the product cannot overflow; each vibrato is one swing forth and
    // one back.
    const int swings = std::clamp(vibrato, 1, kMaxKeys / 2) * 2;
    std::vector<Vector3> keys;
    keys.reserve(static_cast<size_t>(swings) + 2);
    keys.push_back(Vector3::Zero());
    for (int i = 0; i < swings; ++i) {
        // With vibrato 2 and elasticity 0.5 there are 4 swings, and punch is scaled by 1, -0.375,
        // 0.5 and -0.125.
        float amplitude = static_cast<float>(swings - i) / static_cast<float>(swings);
        keys.push_back(punch * (i % 2 == 0 ? amplitude : -amplitude * elasticity));
    }
    keys.push_back(Vector3::Zero());
    return keys;
}

std::vector<Vector3> ShakeKeys(Vector3 strength, int vibrato, float seconds, float randomness, bool fadeOut,
                               uint32_t seed) {
    // Counts the steps between keys; at least 2, so there is always one offset between the zeros.
    // Vibrato 10 over 0.5 s gives 5 steps and 4 offsets, faded by 0.8, 0.6, 0.4 and 0.2.
    const int moves = std::clamp(static_cast<int>(std::lround(static_cast<float>(vibrato) * seconds)), 2, kMaxKeys);
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    std::minstd_rand rng(seed ? seed : 1);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    auto randomDirection = [&] {
        for (int tries = 0; tries < 8; ++tries) {
            Vector3 v{unit(rng), unit(rng), unit(rng)};
            // Very short vectors are drawn again, as they have no usable direction to normalize.
            if (v.SqrMagnitude() > 1e-4f) return v.Normalized();
        }
        return Vector3::Up();
    };
    std::vector<Vector3> keys;
    keys.reserve(static_cast<size_t>(moves) + 1);
    keys.push_back(Vector3::Zero());
    Vector3 direction = randomDirection();
    for (int i = 1; i < moves; ++i) {
        if (i > 1) {
            Vector3 axis = Vector3::Cross(direction, randomDirection());
            if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(direction, Vector3::Right());
            // Randomness 0 gives an exact reversal of the last direction.
            direction = Quaternion::AngleAxis(unit(rng) * randomness, axis.Normalized()) * (-direction);
        }
        float fade = fadeOut ? static_cast<float>(moves - i) / static_cast<float>(moves) : 1.0f;
        keys.push_back(Vector3::Scale(direction, strength) * fade);
    }
    keys.push_back(Vector3::Zero());
    return keys;
}

Vector3 SampleKeys(const std::vector<Vector3>& keys, float e) {
    if (keys.size() < 2) return Vector3::Zero();
    e = std::clamp(e, 0.0f, 1.0f);
    // Returning here keeps keys[i + 1] in range below. With 6 keys, e = 0.5 gives f = 2.5, halfway
    // between keys 2 and 3.
    if (e >= 1) return keys.back();
    float f = e * static_cast<float>(keys.size() - 1);
    size_t i = static_cast<size_t>(f);
    return Vector3::LerpUnclamped(keys[i], keys[i + 1], f - static_cast<float>(i));
}

}  // namespace eng
