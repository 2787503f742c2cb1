/*
 * Turns a colour into hex digits and wraps text in a colour tag with them, around one shared
 * palette.
 */
#include "data/TextColors.h"

#include <algorithm>
#include <cmath>

TextColors& TextColors::Get() {
    static TextColors colors;
    return colors;
}

std::string TextColors::ColorToHex(eng::Color c) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (float channel : {c.r, c.g, c.b, c.a}) {
        // The clamp keeps both digit indexes within 0 to 15. For example, 0.25 gives 63.75, rounds
        // to 64 and becomes "40".
        int v = static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
        out += digits[v >> 4];
        out += digits[v & 15];
    }
    return out;
}

std::string TextColors::ColorText(std::string_view text, eng::Color c) {
    return "<color=#" + ColorToHex(c) + ">" + std::string(text) + "</color>";
}

std::string TextColors::ColorText(int number, eng::Color c) { return ColorText(std::to_string(number), c); }
