#pragma once
// Draws a built-in shape or a mesh asset at its object's transform, in one flat
// colour with simple toon lighting and an optional outline.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/render/PrimitiveMesh.h"

namespace eng {

class MeshRenderer : public Component {
public:
    PrimitiveKind primitive = PrimitiveKind::Box;
    // Key of a mesh asset (assets/meshes/<key>.obj), drawn when primitive is None.
    std::string mesh;
    Color color = Color::White();
    // Drops a blob shadow on the surface below it while shadows are on.
    bool castShadows = false;
    Color outlineColor = Color::Black();
    float outlineWidth = 0;  // world units; 0 draws no outline

    bool hasOutline() const { return outlineWidth > 0 && outlineColor.a > 0; }

    void Load(const nlohmann::json& data, LoadContext& ctx) override;
};

}  // namespace eng
