#pragma once
// The colours that rich-text messages colour words with, and the colour tag
// "<color=#RRGGBBAA>text</color>". The scene's colour manager installs its own
// colours here when it wakes; these defaults serve until then and in tests.
#include <string>
#include <string_view>

#include "engine/math/Vector.h"

struct TextColors {
    eng::Color Red{1.0f, 0.25f, 0.25f, 1.0f};
    eng::Color Yellow{1.0f, 0.8f, 0.0f, 1.0f};
    eng::Color Cyan{0.0f, 0.85f, 1.0f, 1.0f};
    eng::Color Green{0.2f, 0.8f, 0.2f, 1.0f};
    eng::Color Blue{0.25f, 0.5f, 1.0f, 1.0f};

    static TextColors& Get();

    // Eight upper-case hex digits RRGGBBAA, each channel 0..1 scaled to 0..255.
    static std::string ColorToHex(eng::Color c);
    static std::string ColorText(std::string_view text, eng::Color c);
    static std::string ColorText(int number, eng::Color c);
};
