/*
 * Loads the colour and the pointer switch; a field missing from the data keeps its current value.
 */
#include "engine/ui/Graphic.h"

#include "engine/assets/JsonRead.h"

namespace eng {

void Graphic::Load(const nlohmann::json& data, LoadContext& ctx) {
    Component::Load(data, ctx);
    color_ = jsonread::Colour(data, "color", color_);
    raycastTarget_ = jsonread::Bool(data, "raycastTarget", raycastTarget_);
}

}  // namespace eng
