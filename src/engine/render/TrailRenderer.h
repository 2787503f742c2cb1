#pragma once
// A fading ribbon behind a moving object. While emitting, it lays a point at
// the object's position whenever the object has moved minVertexDistance from
// the last one; each point lives `time` seconds of game time, so a shorter time
// gives a shorter trail. It keeps its points itself, so it works the same
// without a window; the frontend draws them as a ribbon from startWidth at the
// object to endWidth at the oldest point, fading to transparent.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/render/StripMesh.h"

namespace eng {

class TrailRenderer : public Component {
public:
    struct Point {
        Vector3 position;
        float born = 0;  // game time
    };

    float time = 5;  // seconds each point lives; below 0 reads as 0
    bool emitting = true;
    float minVertexDistance = 0.1f;
    float startWidth = 1;
    float endWidth = 0;
    Color color = Color::White();

    // Authored: "time", "emitting", "minVertexDistance", "startWidth", "endWidth", "color".
    void Load(const nlohmann::json& data, LoadContext& ctx) override;
    void LateUpdate() override;
    void OnDisable() override { Clear(); }

    // Oldest first; the object's own position is not among them.
    const std::vector<Point>& points() const { return points_; }
    // The ribbon to draw at game time now: the points and then the object's
    // position, each as wide and as opaque as its age says (startWidth and the
    // colour at age 0, endWidth and transparent at `time`). It faces the camera.
    std::vector<StripPoint> WorldPoints(float now) const;
    void Clear() { points_.clear(); }

private:
    std::vector<Point> points_;
};

}  // namespace eng
