#pragma once
// Tolerant readers for authored values: a missing or mistyped field gives the default.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace eng::jsonread {

using nlohmann::json;

float Float(const json& j, const char* key, float def);
int Int(const json& j, const char* key, int def);
bool Bool(const json& j, const char* key, bool def);
std::string String(const json& j, const char* key, const std::string& def = {});
Vector3 Vec3(const json& j, const char* key, Vector3 def);
Vector2 Vec2(const json& j, const char* key, Vector2 def);
// Euler degrees [x, y, z] or a quaternion {x, y, z, w}.
Quaternion Rotation(const json& j, const char* key, Quaternion def = Quaternion::Identity());
// [r, g, b(, a)] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
Color Colour(const json& j, const char* key, Color def);
bool ParseHexColor(const std::string& text, Color& out);

}  // namespace eng::jsonread
