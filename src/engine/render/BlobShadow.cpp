/*
 * Reads the shadow's three numbers from scene data, passing each member's current value as the
 * fallback for its key.
 */
#include "engine/render/BlobShadow.h"

#include "engine/assets/JsonRead.h"

namespace eng {

void BlobShadow::Load(const nlohmann::json& data, LoadContext& ctx) {
    Component::Load(data, ctx);
    radius = jsonread::Float(data, "radius", radius);
    opacity = jsonread::Float(data, "opacity", opacity);
    maxDistance = jsonread::Float(data, "maxDistance", maxDistance);
}

}  // namespace eng
