#pragma once
// Seedable random numbers. RandomSource is an independent generator; Random is
// the one process-wide source, with a fixed default seed so runs and tests are
// repeatable until something reseeds it. The mapping from the generator's output
// to numbers is our own, so a seed gives the same numbers with every compiler.
#include <cstdint>
#include <random>

#include "engine/math/Vector.h"

namespace eng {

class RandomSource {
public:
    static constexpr uint32_t DefaultSeed = 5489;

    explicit RandomSource(uint32_t seed = DefaultSeed) : engine_(seed) {}
    void Seed(uint32_t seed) { engine_.seed(seed); }

    // [min, max); min when max <= min.
    int Range(int min, int max);
    // [min, max], both ends included; with max < min the result lies in [max, min].
    float Range(float min, float max);
    float Value();  // [0, 1]
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();  // length 1
    uint32_t NextUInt() { return static_cast<uint32_t>(engine_()); }

private:
    std::mt19937 engine_;
};

class Random {
public:
    static void Seed(uint32_t seed) { Shared().Seed(seed); }
    // Seeds the shared source from the operating system's entropy, so each run of
    // the game draws differently; the game binary does this once at start.
    static void SeedFromSystem();
    static int Range(int min, int max) { return Shared().Range(min, max); }
    static float Range(float min, float max) { return Shared().Range(min, max); }
    static float Value() { return Shared().Value(); }
    static Vector3 InsideUnitSphere() { return Shared().InsideUnitSphere(); }
    static Vector3 OnUnitSphere() { return Shared().OnUnitSphere(); }
    static RandomSource& Shared();
};

}  // namespace eng
