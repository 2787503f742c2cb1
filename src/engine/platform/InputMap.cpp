/*
 * Builds the stock set of named bindings and finds bindings by exact, case-sensitive name in two
 * hash maps, one for buttons and one for axes.
 */
#include "engine/platform/InputMap.h"

namespace eng {

InputMap InputMap::Default() {
    using K = KeyCode;
    using S = AxisBinding::Source;
    InputMap map;
    map.DefineButton("Jump", {{K::Space}});
    map.DefineButton("Submit", {{K::Return}});
    map.DefineButton("Cancel", {{K::Escape}});
    map.DefineButton("Fire1", {{K::LeftControl}, 0});
    map.DefineButton("Fire2", {{K::LeftAlt}, 1});
    map.DefineButton("Fire3", {{K::LeftShift}, 2});
    // The first key list pulls toward -1 and the second toward +1, so swapping them would invert
    // the axis.
    map.DefineAxis("Horizontal", {S::Keys, {K::LeftArrow, K::A}, {K::RightArrow, K::D}});
    map.DefineAxis("Vertical", {S::Keys, {K::DownArrow, K::S}, {K::UpArrow, K::W}});
    map.DefineAxis("Mouse X", {S::PointerX, {}, {}, 0.1f});
    map.DefineAxis("Mouse Y", {S::PointerY, {}, {}, 0.1f});
    map.DefineAxis("Mouse ScrollWheel", {S::Wheel, {}, {}, 0.1f});
    return map;
}

// The pointer refers to the map's own entry: redefining the name changes what it shows, and it
// dangles once the map is gone.
const ButtonBinding* InputMap::FindButton(std::string_view name) const {
    auto it = buttons_.find(std::string(name));
    return it == buttons_.end() ? nullptr : &it->second;
}

const AxisBinding* InputMap::FindAxis(std::string_view name) const {
    auto it = axes_.find(std::string(name));
    return it == axes_.end() ? nullptr : &it->second;
}

}  // namespace eng
