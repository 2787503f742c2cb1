#include "engine/render/StripMesh.h"

#include <cmath>

namespace eng {

namespace {
bool Finite(Vector3 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Any direction at right angles to d (d not zero).
Vector3 Perpendicular(Vector3 d) {
    return Vector3::Cross(d, std::fabs(d.y) < 0.9f ? Vector3::Up() : Vector3::Right()).Normalized();
}
}  // namespace

void BuildStrip(const std::vector<StripPoint>& points, const StripFacing& facing, MeshData& out) {
    // Cleared rather than replaced: a line rebuilt every frame keeps its storage.
    out.positions.clear();
    out.normals.clear();
    out.indices.clear();
    out.colors.clear();
    out.bounds = Bounds{};
    std::vector<const StripPoint*> used;
    used.reserve(points.size());
    for (const StripPoint& p : points)
        if (Finite(p.position) && std::isfinite(p.width)) used.push_back(&p);
    if (used.size() < 2) return;

    const size_t n = used.size();
    out.positions.reserve(2 * n);
    out.normals.reserve(2 * n);
    out.colors.reserve(2 * n);
    Vector3 side;  // the last good one
    for (size_t i = 0; i < n; ++i) {
        const Vector3 p = used[i]->position;
        const Vector3 tangent = (used[std::min(i + 1, n - 1)]->position - used[i > 0 ? i - 1 : 0]->position).Normalized();
        Vector3 normal = (facing.towardEye ? facing.eye - p : facing.normal).Normalized();
        Vector3 s = Vector3::Cross(tangent, normal).Normalized();
        if (s == Vector3{}) s = side;
        if (s == Vector3{}) s = tangent == Vector3{} ? Vector3::Right() : Perpendicular(tangent);
        side = s;
        // The normal the ribbon really has, at right angles to its side and its run.
        if (tangent != Vector3{}) normal = Vector3::Cross(s, tangent).Normalized();
        if (normal == Vector3{}) normal = Perpendicular(s);
        const float half = std::fabs(used[i]->width) / 2;
        out.AddVertex(p - s * half, normal);
        out.AddVertex(p + s * half, normal);
        out.colors.push_back(used[i]->color);
        out.colors.push_back(used[i]->color);
    }
    for (uint32_t i = 0; i + 1 < n; ++i) {
        const uint32_t a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
        out.AddTriangle(a, b, c);
        out.AddTriangle(b, d, c);
    }
}

}  // namespace eng
