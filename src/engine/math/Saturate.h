#pragma once
// Integer arithmetic that clamps to the int range instead of overflowing, for
// coins, growth and counters that players can push arbitrarily high.
#include <cstdint>
#include <limits>

namespace eng {

constexpr int ClampToInt(int64_t v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

constexpr int AddClamped(int a, int b) { return ClampToInt(static_cast<int64_t>(a) + b); }

constexpr int MulClamped(int a, int b) { return ClampToInt(static_cast<int64_t>(a) * b); }

}  // namespace eng
