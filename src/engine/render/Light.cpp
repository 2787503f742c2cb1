/*
 * Gives the light's direction from its object's transform and reads its colour and strength from
 * scene data.
 */
#include "engine/render/Light.h"

#include "engine/assets/JsonRead.h"
#include "engine/assets/LoadContext.h"
#include "engine/core/Transform.h"

namespace eng {

Vector3 Light::direction() const { return transform().forward(); }

void Light::Load(const nlohmann::json& data, LoadContext& ctx) {
    Component::Load(data, ctx);
    using namespace jsonread;
    std::string t = String(data, "lightType", "Directional");
    // An unknown type is only reported: type keeps its value and the other fields are still read.
    if (t != "Directional") ctx.Error("Light: unknown lightType '" + t + "'");
    color = Colour(data, "color", color);
    intensity = Float(data, "intensity", intensity);
}

}  // namespace eng
