#pragma once
// An axis-aligned box: the extent of a mesh, or of a renderer in the world.
#include <algorithm>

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
