/*
 * Holds the line's points and turns them into strip points for drawing in world space or for
 * baking a mesh in the object's own space. Both paths go through StripPoints, which converts a
 * point only when the space it is stored in differs from the one asked for. The facing must be in
 * the same space as the points, so WorldFacing and BakeMesh each work out their own.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <string>

#include "engine/assets/JsonRead.h"
#include "engine/assets/LoadContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace eng {

void LineRenderer::set_positionCount(int count) {
    if (count < 0) {
        Log::Error("line on " + gameObject().name() + ": point count " + std::to_string(count) +
                   " refused; it stays " + std::to_string(positionCount()));
        return;
    }
    // Shrinking drops points from the end; growing keeps the present ones.
    positions_.resize(static_cast<size_t>(count));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("line on " + gameObject().name() + ": no point " + std::to_string(index) + " of " +
                   std::to_string(positionCount()));
        return;
    }
    positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions_[static_cast<size_t>(index)];
}

std::vector<StripPoint> LineRenderer::StripPoints(bool world) const {
    std::vector<StripPoint> points;
    points.reserve(positions_.size());
    const Transform& t = transform();
    // Index of the last point, held to at least 1 so that a single point does not divide 0 by 0
    // and simply gets startColor. With five points it is 4, and point 2 gets the even mix, 0.5.
    const float last = static_cast<float>(std::max<size_t>(positions_.size(), 2) - 1);
    for (size_t i = 0; i < positions_.size(); ++i) {
        Vector3 p = positions_[i];
        if (world && !useWorldSpace) p = t.TransformPoint(p);
        if (!world && useWorldSpace) p = t.InverseTransformPoint(p);
        // The width goes in as it is, whichever space is asked for; the object's scale is not
        // applied to it here.
        points.push_back({p, width, Color::Lerp(startColor, endColor, static_cast<float>(i) / last)});
    }
    return points;
}

std::vector<StripPoint> LineRenderer::WorldPoints() const { return StripPoints(true); }

StripFacing LineRenderer::WorldFacing(Vector3 eye) const {
    if (alignment == LineAlignment::View) return StripFacing::Toward(eye);
    return StripFacing::Along(transform().forward());
}

void LineRenderer::BakeMesh(MeshData& out) const {
    const Transform& t = transform();
    // In the object's own space its z axis is plain Forward, so this serves TransformZ and also
    // View without a main camera.
    StripFacing facing = StripFacing::Along(Vector3::Forward());
    // The eye is brought into the object's space to match StripPoints(false). The mesh faces where
    // the camera stands now; a camera that moves later needs a new bake.
    if (const Camera* cam = Camera::main(); cam && alignment == LineAlignment::View)
        facing = StripFacing::Toward(t.InverseTransformPoint(cam->transform().position()));
    BuildStrip(StripPoints(false), facing, out);
}

void LineRenderer::Load(const nlohmann::json& data, LoadContext& ctx) {
    Component::Load(data, ctx);
    using namespace jsonread;
    useWorldSpace = Bool(data, "useWorldSpace", useWorldSpace);
    width = Float(data, "width", width);
    // "color" sets both ends first, so that "startColor" or "endColor" can then override one of
    // them; the order of these three lines matters.
    startColor = endColor = Colour(data, "color", startColor);
    startColor = Colour(data, "startColor", startColor);
    endColor = Colour(data, "endColor", endColor);
    if (data.contains("alignment")) {
        const std::string a = String(data, "alignment");
        if (a == "View")
            alignment = LineAlignment::View;
        else if (a == "TransformZ")
            alignment = LineAlignment::TransformZ;
        else
            ctx.Error("LineRenderer: unknown alignment '" + a + "'");
    }
    if (auto p = data.find("positions"); p != data.end() && p->is_array()) {
        // An authored list replaces the points, even when it is empty; without the key they stay
        // as they are.
        positions_.clear();
        for (const auto& v : *p) {
            if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
                ctx.Error("LineRenderer on " + gameObject().name() + ": a point is not [x, y, z]");
                // One bad point discards the whole line, so no half-read line is drawn. This is
                // the last key read, so returning skips no other field.
                positions_.clear();
                return;
            }
            positions_.push_back({v[0].get<float>(), v[1].get<float>(), v[2].get<float>()});
        }
    }
}

}  // namespace eng
