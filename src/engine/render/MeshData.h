#pragma once
// Triangles ready for drawing: one position and normal per vertex, three indices
// per triangle, wound so that cross(b - a, c - a) points out of the surface.
// Colours per vertex are optional (strips have them; shapes are drawn in their
// renderer's colour).
#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Bounds.h"

namespace eng {

struct MeshData {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<uint32_t> indices;
    std::vector<Color> colors;  // empty, or one per vertex
    Bounds bounds;

    bool empty() const { return indices.empty(); }
    size_t triangleCount() const { return indices.size() / 3; }
    uint32_t AddVertex(Vector3 p, Vector3 n) {
        positions.push_back(p);
        normals.push_back(n);
        bounds.Encapsulate(p);
        return static_cast<uint32_t>(positions.size() - 1);
    }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
        indices.insert(indices.end(), {a, b, c});
    }
};

}  // namespace eng
