#pragma once
// Strict readers for a component's authored fields: a missing field keeps its
// default, a field of the wrong type is reported to the build (naming the field
// and the component) and the build loads nothing. Negative durations count as 0.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/LoadContext.h"
#include "engine/math/Vector.h"

namespace eng {

class FieldRead {
public:
    FieldRead(const nlohmann::json& data, LoadContext& ctx, std::string owner)
        : data_(data), ctx_(ctx), owner_(std::move(owner)) {}

    void Float(const char* key, float& out);
    // A time in seconds; below 0 reads as 0.
    void Seconds(const char* key, float& out);
    void Int(const char* key, int& out);
    void Bool(const char* key, bool& out);
    void Text(const char* key, std::string& out);
    // [x, y, z].
    void Vec3(const char* key, Vector3& out);
    // [a, b, ...].
    void Floats(const char* key, std::vector<float>& out);

private:
    const nlohmann::json* Find(const char* key) const;
    void Wrong(const char* key, const char* what);

    const nlohmann::json& data_;
    LoadContext& ctx_;
    std::string owner_;
};

}  // namespace eng
