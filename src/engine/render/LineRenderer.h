#pragma once
// Draws a line through a row of points as a flat ribbon of one width, its
// colour blending from startColor at the first point to endColor at the last. The points are in world space, or with useWorldSpace cleared in the
// object's own space (they then move and turn with it). The ribbon faces the
// camera (View) or lies across the object's own z axis (TransformZ), which is
// what a walkable ribbon wants: a line in the object's y-z plane then spreads
// along its x axis. Headless it keeps its points, so tests read them.
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/render/MeshData.h"
#include "engine/render/StripMesh.h"

namespace eng {

enum class LineAlignment { View, TransformZ };

class LineRenderer : public Component {
public:
    bool useWorldSpace = true;
    float width = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    LineAlignment alignment = LineAlignment::View;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at (0, 0, 0); a negative count logs and changes nothing.
    void set_positionCount(int count);
    // Outside 0..positionCount-1 logs and changes nothing (Get gives (0, 0, 0)).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }

    // The ribbon's points and facing in world space, for drawing; eye is the
    // viewing camera's position (used by View).
    std::vector<StripPoint> WorldPoints() const;
    StripFacing WorldFacing(Vector3 eye) const;
    // The ribbon as a mesh in the object's own space (a MeshCollider's shared
    // mesh on an object placed like this one). View faces the main camera, or
    // the object's z axis when there is none.
    void BakeMesh(MeshData& out) const;

    void Load(const nlohmann::json& data, LoadContext& ctx) override;

private:
    std::vector<StripPoint> StripPoints(bool world) const;

    std::vector<Vector3> positions_;
};

}  // namespace eng
