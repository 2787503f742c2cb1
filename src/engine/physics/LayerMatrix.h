#pragma once
// Which pairs of the 32 layers collide. Everything collides until told otherwise.
#include <array>
#include <cstdint>

namespace eng {

class LayerMatrix {
public:
    LayerMatrix() { rows_.fill(~0u); }

    void Ignore(int a, int b, bool ignore) {
        if (!Valid(a) || !Valid(b)) return;
        Set(a, b, !ignore);
        Set(b, a, !ignore);
    }
    bool Collides(int a, int b) const { return Valid(a) && Valid(b) && (rows_[Index(a)] >> b & 1u); }
    // Layers that collide with this one, as a mask.
    uint32_t Row(int layer) const { return Valid(layer) ? rows_[Index(layer)] : 0u; }

private:
    static bool Valid(int l) { return l >= 0 && l < 32; }
    static size_t Index(int l) { return static_cast<size_t>(l); }
    void Set(int a, int b, bool on) {
        if (on) {
            rows_[Index(a)] |= 1u << b;
        } else {
            rows_[Index(a)] &= ~(1u << b);
        }
    }
    std::array<uint32_t, 32> rows_{};
};

}  // namespace eng
