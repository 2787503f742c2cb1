#pragma once
// An axis-aligned rectangle: its lower-left corner and its size. Interface
// coordinates grow rightwards and upwards.
#include "engine/math/Vector.h"

namespace eng {

// Component-wise product, for anchors and pivots that weigh a size per axis.
constexpr Vector2 ScaleXY(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Half-open, so two rectangles that share an edge never both contain a point of it.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool operator==(const Rect&) const = default;

    // The rectangle spanned by two corners in any order (a negative scale flips them).
    static constexpr Rect FromCorners(Vector2 a, Vector2 b) {
        float x0 = a.x < b.x ? a.x : b.x, y0 = a.y < b.y ? a.y : b.y;
        float x1 = a.x < b.x ? b.x : a.x, y1 = a.y < b.y ? b.y : a.y;
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace eng
