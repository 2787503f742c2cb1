#pragma once
// Named object layers (0..31). The first few names are fixed; the game adds its own.
#include <string>
#include <string_view>

namespace eng {

class Layers {
public:
    static int NameToLayer(std::string_view name);  // -1 when unknown
    static std::string LayerToName(int layer);
    static void Define(int layer, std::string name);
    static constexpr int Mask(int layer) { return layer >= 0 && layer < 32 ? (1 << layer) : 0; }
};

}  // namespace eng
