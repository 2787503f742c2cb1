/*
 * Reads the graphic's common fields, then the texture name and the part of it to show.
 */
#include "engine/ui/RawImage.h"

#include <algorithm>

#include "engine/assets/JsonRead.h"
#include "engine/assets/LoadContext.h"

namespace eng {

void RawImage::Load(const nlohmann::json& data, LoadContext& ctx) {
    Graphic::Load(data, ctx);
    texture_ = jsonread::String(data, "texture", texture_);
    if (auto uv = data.find("uvRect"); uv != data.end()) {
        // Anything but four numbers is reported and leaves uvRect_ as it was; a missing key is no
        // error.
        if (uv->is_array() && uv->size() == 4 && std::all_of(uv->begin(), uv->end(), [](auto& v) { return v.is_number(); }))
            uvRect_ = {(*uv)[0].get<float>(), (*uv)[1].get<float>(), (*uv)[2].get<float>(), (*uv)[3].get<float>()};
        else
            ctx.Error("'uvRect' must be [x, y, width, height]");
    }
}

}  // namespace eng
