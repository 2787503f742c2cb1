#pragma once
// Reads an enumeration authored as its name ("Horizontal", "MiddleCenter").
// An unknown name gives the default and an error in the load context.
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/LoadContext.h"

namespace eng {

template <class E, size_t N>
E ReadEnum(const nlohmann::json& data, const char* key, const std::pair<const char*, E> (&names)[N], E def,
           LoadContext& ctx) {
    auto it = data.find(key);
    if (it == data.end()) return def;
    if (it->is_string())
        for (const auto& [name, value] : names)
            if (*it == name) return value;
    ctx.Error(std::string("'") + key + "' has an unknown value " + it->dump());
    return def;
}

}  // namespace eng
