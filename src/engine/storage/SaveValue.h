#pragma once
// The typed values a save file holds under its keys.
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/platform/DateTime.h"

namespace eng {

using IntList = std::vector<int>;
using TextList = std::vector<std::string>;
using IntArrayList = std::vector<std::vector<int>>;
using TextArrayList = std::vector<std::vector<std::string>>;
using IntMap = std::map<int, int>;

// The order of the alternatives is the type tag written to disk: append only.
using SaveValue = std::variant<int, float, std::string, DateTime, Color, IntList, TextList, IntArrayList,
                               TextArrayList, IntMap>;

using SaveValues = std::map<std::string, SaveValue, std::less<>>;

// A readable name of the type a value holds, for messages.
std::string_view SaveValueTypeName(const SaveValue& value);

}  // namespace eng
