#pragma once
// An axis-aligned box: the extent of a mesh, or of a renderer in the world.
#include <algorithm>
#include <utility>

#include "engine/math/Vector.h"
#include "engine/render/Matrix4.h"

namespace eng {

struct Bounds {
    Vector3 min{0, 0, 0};
    Vector3 max{0, 0, 0};
    bool empty = true;

    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 size() const { return max - min; }
    void Encapsulate(Vector3 p) {
        if (empty) {
            min = max = p;
            empty = false;
            return;
        }
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    bool ContainsXZ(Vector3 p) const {
        return !empty && p.x >= min.x && p.x <= max.x && p.z >= min.z && p.z <= max.z;
    }
    // The segment from a to b passes through the box (touching counts).
    bool IntersectsSegment(Vector3 a, Vector3 b) const {
        if (empty) return false;
        float t0 = 0, t1 = 1;
        const float from[3] = {a.x, a.y, a.z}, to[3] = {b.x, b.y, b.z};
        const float lo[3] = {min.x, min.y, min.z}, hi[3] = {max.x, max.y, max.z};
        for (int i = 0; i < 3; ++i) {
            float d = to[i] - from[i];
            if (d == 0) {
                if (from[i] < lo[i] || from[i] > hi[i]) return false;
                continue;
            }
            float u = (lo[i] - from[i]) / d, v = (hi[i] - from[i]) / d;
            if (u > v) std::swap(u, v);
            t0 = std::max(t0, u);
            t1 = std::min(t1, v);
            if (t0 > t1) return false;
        }
        return true;
    }
    // The box around this one after transforming it by m.
    Bounds Transformed(const Matrix4& m) const {
        Bounds out;
        if (empty) return out;
        for (int i = 0; i < 8; ++i)
            out.Encapsulate(m.MultiplyPoint(
                {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z}));
        return out;
    }
};

}  // namespace eng
