#pragma once
// A picture a camera draws into instead of the screen, known by its name and
// shown by a RawImage whose texture is that name. Authored as a data asset:
//   {"name": "ShowItemRT", "width": 512, "height": 512}
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace eng {

struct RenderTexture {
    static constexpr int kMaxSide = 4096;

    std::string name;  // empty: the camera draws to the screen
    int width = 0, height = 0;

    bool empty() const { return name.empty(); }
    // Empty, with the reason, when the asset lacks a name or its sides are not 1 to 4096.
    static std::optional<RenderTexture> FromJson(const nlohmann::json& data, std::string* error = nullptr);
};

}  // namespace eng
