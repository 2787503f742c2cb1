/*
 * Keeps a list of dropped points in order of age and turns it into strip points on request.
 * LateUpdate first expires old points and then may append one. WorldPoints only reads the list and
 * works out width and alpha from each age.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/assets/FieldRead.h"
#include "engine/assets/JsonRead.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace eng {

void TrailRenderer::Load(const nlohmann::json& data, LoadContext& ctx) {
    Component::Load(data, ctx);
    FieldRead read(data, ctx, "TrailRenderer");
    read.Seconds("time", time);
    read.Bool("emitting", emitting);
    read.Float("minVertexDistance", minVertexDistance);
    read.Float("startWidth", startWidth);
    read.Float("endWidth", endWidth);
    color = jsonread::Colour(data, "color", color);
}

void TrailRenderer::LateUpdate() {
    const float now = Time::time();
    const float life = std::max(time, 0.0f);
    // Done before the emitting check, so a trail that has stopped emitting still dies away.
    std::erase_if(points_, [&](const Point& p) { return now - p.born > life; });
    if (!emitting) return;
    const Vector3 at = transform().position();
    if (points_.empty() || Vector3::Distance(points_.back().position, at) >= minVertexDistance)
        points_.push_back({at, now});
}

std::vector<StripPoint> TrailRenderer::WorldPoints(float now) const {
    std::vector<StripPoint> out;
    if (points_.empty()) return out;
    out.reserve(points_.size() + 1);
    auto at = [&](Vector3 position, float age) {
        // With time 4, startWidth 1 and endWidth 0, a point aged 1 has t = 0.25: width 0.75 and
        // three quarters of the alpha.
        const float t = time > 0 ? mathf::Clamp01(age / time) : 1;
        Color c = color;
        c.a *= 1 - t;
        out.push_back({position, mathf::LerpUnclamped(startWidth, endWidth, t), c});
    };
    for (const Point& p : points_) at(p.position, now - p.born);
    at(transform().position(), 0);
    return out;
}

}  // namespace eng
