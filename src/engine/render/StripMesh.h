#pragma once
// A flat ribbon through a row of points, for line and trail renderers: each
// point gives a width and a colour, and the ribbon lies across the facing
// direction (its normal), either one fixed direction or turned toward an eye
// point at every point. Two vertices per point, two triangles per segment; the
// mesh carries a colour per vertex. The same mesh serves drawing (the frontend
// draws it from both sides) and collision (a MeshCollider's shared mesh).
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/MeshData.h"

namespace eng {

struct StripPoint {
    Vector3 position;
    float width = 1;
    Color color = Color::White();
};

struct StripFacing {
    Vector3 normal = Vector3::Forward();  // used unless towardEye
    Vector3 eye;
    bool towardEye = false;

    static StripFacing Along(Vector3 normal) { return {normal, {}, false}; }
    static StripFacing Toward(Vector3 eye) { return {{}, eye, true}; }
};

// Replaces out with the ribbon, in the points' own space. Fewer than two usable
// points give an empty mesh; points that are not finite are left out. Where the
// line runs along the facing direction the ribbon keeps the side it had before.
void BuildStrip(const std::vector<StripPoint>& points, const StripFacing& facing, MeshData& out);

}  // namespace eng
