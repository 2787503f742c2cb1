/*
 * Reads a text's authored fields on top of the inherited graphic ones, offering each current value
 * as the fallback.
 */
#include "engine/ui/Text.h"

#include "engine/assets/JsonRead.h"
#include "engine/ui/ReadEnum.h"

namespace eng {

void Text::Load(const nlohmann::json& data, LoadContext& ctx) {
    Graphic::Load(data, ctx);
    // These names are the spellings that authored data uses for the alignment.
    static const std::pair<const char*, TextAnchor> kAnchors[] = {
        {"UpperLeft", TextAnchor::UpperLeft},     {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},   {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},     {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight}};
    text_ = jsonread::String(data, "text", text_);
    // Goes through the setter so that a size of 0 or less becomes 1.
    set_fontSize(jsonread::Int(data, "fontSize", fontSize_));
    alignment_ = ReadEnum(data, "alignment", kAnchors, alignment_, ctx);
}

}  // namespace eng
