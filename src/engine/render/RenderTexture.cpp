/*
 * Turns one JSON asset into a RenderTexture, checking the name first and then width and height;
 * the first problem ends the work with its reason in error and an empty result.
 */
#include "engine/render/RenderTexture.h"

#include <nlohmann/json.hpp>

namespace eng {

std::optional<RenderTexture> RenderTexture::FromJson(const nlohmann::json& data, std::string* error) {
    auto fail = [error](const char* why) -> std::optional<RenderTexture> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (!data.is_object()) return fail("render texture is not an object");
    auto name = data.find("name");
    if (name == data.end() || !name->is_string() || name->get<std::string>().empty())
        return fail("render texture has no name");
    RenderTexture t;
    t.name = name->get<std::string>();
    for (auto [key, side] : {std::pair{"width", &t.width}, std::pair{"height", &t.height}}) {
        auto v = data.find(key);
        if (v == data.end() || !v->is_number_integer()) return fail("render texture side missing or not a number");
        // Compared as 64 bits before the narrowing to int, so 4294967297 is refused as out of
        // range instead of turning into 1.
        const long long n = v->get<long long>();
        if (n < 1 || n > kMaxSide) return fail("render texture side out of range");
        *side = static_cast<int>(n);
    }
    return t;
}

}  // namespace eng
