/*
 * Reads authored values and falls back to the caller's default instead of reporting a problem. The
 * readers look their key up through Field, which also gives nothing when the value is not an
 * object, so they can be called on any JSON. Some accept several spellings of one value and try
 * them in turn.
 */
#include "engine/assets/JsonRead.h"

#include <cctype>

namespace eng::jsonread {

namespace {
const json* Field(const json& j, const char* key) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}
}  // namespace

float Float(const json& j, const char* key, float def) {
    const json* f = Field(j, key);
    return f && f->is_number() ? f->get<float>() : def;
}

int Int(const json& j, const char* key, int def) {
    const json* f = Field(j, key);
    return f && f->is_number_integer() ? f->get<int>() : def;
}

bool Bool(const json& j, const char* key, bool def) {
    const json* f = Field(j, key);
    return f && f->is_boolean() ? f->get<bool>() : def;
}

std::string String(const json& j, const char* key, const std::string& def) {
    const json* f = Field(j, key);
    return f && f->is_string() ? f->get<std::string>() : def;
}

Vector3 Vec3(const json& j, const char* key, Vector3 def) {
    const json* f = Field(j, key);
    if (!f) return def;
    if (f->is_number()) {
        float v = f->get<float>();
        // A lone number fills all three axes: "scale": 2 gives {2, 2, 2}.
        return {v, v, v};
    }
    if (!f->is_array() || f->size() != 3) return def;
    for (const auto& e : *f)
        if (!e.is_number()) return def;
    return {(*f)[0].get<float>(), (*f)[1].get<float>(), (*f)[2].get<float>()};
}

Vector2 Vec2(const json& j, const char* key, Vector2 def) {
    const json* f = Field(j, key);
    if (!f || !f->is_array() || f->size() != 2 || !(*f)[0].is_number() || !(*f)[1].is_number()) return def;
    return {(*f)[0].get<float>(), (*f)[1].get<float>()};
}

Quaternion Rotation(const json& j, const char* key, Quaternion def) {
    const json* f = Field(j, key);
    if (!f) return def;
    if (f->is_object()) {
        // A missing w counts as 1, so an empty object starts from (0, 0, 0, 1) and not from a zero
        // quaternion.
        return Quaternion{Float(*f, "x", 0), Float(*f, "y", 0), Float(*f, "z", 0), Float(*f, "w", 1)}.Normalized();
    }
    // The huge x is a marker for "no usable value": Vec3 hands it back when the field is
    // malformed, and the next line turns it into def.
    Vector3 e = Vec3(j, key, Vector3{1e30f, 0, 0});
    return e.x == 1e30f ? def : Quaternion::Euler(e);
}

bool ParseHexColor(const std::string& text, Color& out) {
    std::string h = text;
    if (!h.empty() && h[0] == '#') h = h.substr(1);
    if (h.size() != 6 && h.size() != 8) return false;
    // Checked first because std::stoi would throw on "GG" and read "1G" as 1.
    for (char ch : h)
        if (!std::isxdigit(static_cast<unsigned char>(ch))) return false;
    // Two hex digits per channel: "#FF8000" gives 1, 128/255 (about 0.5) and 0, with alpha 1 as
    // there is no fourth pair.
    auto byte = [&](size_t i) { return static_cast<float>(std::stoi(h.substr(i, 2), nullptr, 16)) / 255.0f; };
    out = {byte(0), byte(2), byte(4), h.size() == 8 ? byte(6) : 1.0f};
    return true;
}

Color Colour(const json& j, const char* key, Color def) {
    const json* f = Field(j, key);
    if (!f) return def;
    if (f->is_string()) {
        Color c;
        return ParseHexColor(f->get<std::string>(), c) ? c : def;
    }
    if (!f->is_array() || (f->size() != 3 && f->size() != 4)) return def;
    for (const auto& e : *f)
        if (!e.is_number()) return def;
    return {(*f)[0].get<float>(), (*f)[1].get<float>(), (*f)[2].get<float>(),
            f->size() == 4 ? (*f)[3].get<float>() : 1.0f};
}

}  // namespace eng::jsonread
