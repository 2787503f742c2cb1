/*
 * Reads a mesh renderer from JSON, with the fields' present values as fallbacks, and reports an
 * unknown shape name or a renderer with nothing to draw through the load context.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/JsonRead.h"
#include "engine/assets/LoadContext.h"

namespace eng {

void MeshRenderer::Load(const nlohmann::json& data, LoadContext& ctx) {
    Component::Load(data, ctx);
    using namespace jsonread;
    mesh = String(data, "mesh", mesh);
    if (data.contains("primitive")) {
        std::string name = String(data, "primitive");
        auto kind = PrimitiveFromName(name);
        if (kind)
            primitive = *kind;
        else
            ctx.Error("MeshRenderer: unknown primitive '" + name + "'");
    } else if (!mesh.empty()) {
        // Without this a mesh key alone would leave primitive at its default Box, and the mesh is
        // drawn only when primitive is None.
        primitive = PrimitiveKind::None;
    }
    if (primitive == PrimitiveKind::None && mesh.empty())
        ctx.Error("MeshRenderer: neither a primitive nor a mesh");
    color = Colour(data, "color", color);
    castShadows = Bool(data, "castShadows", castShadows);
    outlineColor = Colour(data, "outlineColor", outlineColor);
    outlineWidth = Float(data, "outlineWidth", outlineWidth);
}

}  // namespace eng
