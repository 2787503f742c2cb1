/*
 * Checks the seeded number source and the shared static one beside it: equal seeds repeat a
 * sequence, integer ranges leave out their upper end, float ranges may touch both ends, and sphere
 * points keep to their lengths. Seeds are fixed throughout, so a failure repeats on the next run.
 */
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

namespace eng {
namespace {

std::vector<int> Draw(RandomSource& r, int n) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(r.Range(0, 1000));
    return v;
}

TEST(Random, SameSeedSameNumbers) {
    RandomSource a(42), b(42), c(43);
    const auto first = Draw(a, 50);
    EXPECT_EQ(first, Draw(b, 50));
    EXPECT_NE(first, Draw(c, 50));
    // Reseeding must forget the 50 numbers already drawn, so the sequence starts over.
    a.Seed(42);
    EXPECT_EQ(Draw(a, 50), first);
}

TEST(Random, SharedSourceStartsFromTheFixedSeedAndCanBeReseeded) {
    RandomSource fresh;
    // The shared source keeps its state from one test to the next, so it is reseeded before it is
    // compared with a fresh one.
    Random::Seed(RandomSource::DefaultSeed);
    const float v = Random::Value();
    EXPECT_EQ(v, fresh.Value());
    Random::Seed(7);
    const int x = Random::Range(0, 100);
    Random::Seed(7);
    EXPECT_EQ(Random::Range(0, 100), x);
}

TEST(Random, IntRangeExcludesMaxAndCoversTheRest) {
    RandomSource r(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    // -3 up to and including 3 makes seven values.
    EXPECT_EQ(seen.size(), 7u);
    for (int i = 0; i < 100; ++i) {
        // This range is wider than an int can hold, so computing max - min in int would overflow.
        const int wide = r.Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
}

TEST(Random, EmptyOrReversedIntRangeGivesMin) {
    RandomSource r(1);
    struct Case {
        int min, max;
    } cases[] = {{5, 5}, {5, 4}, {0, -100}, {INT_MAX, INT_MIN}};
    for (auto c : cases) EXPECT_EQ(r.Range(c.min, c.max), c.min) << c.min << " " << c.max;
    EXPECT_EQ(r.Range(9, 10), 9);
}

TEST(Random, FloatRangesStayWithinBothEnds) {
    RandomSource r(3);
    float lo = 1, hi = 0;
    for (int i = 0; i < 5000; ++i) {
        const float v = r.Range(-1.0f, 1.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
        const float u = r.Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        lo = std::min(lo, u);
        hi = std::max(hi, u);
        // Ends given in reverse order still bound the result.
        const float rev = r.Range(1.15f, 0.8f);
        ASSERT_GE(rev, 0.8f);
        ASSERT_LE(rev, 1.15f);
    }
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.99f);
    EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, SpherePoints) {
    RandomSource r(9);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_LE(r.InsideUnitSphere().SqrMagnitude(), 1.0f);
        ASSERT_NEAR(r.OnUnitSphere().Magnitude(), 1.0f, 1e-5f);
    }
}

}  // namespace
}  // namespace eng
