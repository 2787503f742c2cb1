#pragma once
// Colour tags inside interface texts: "<color=#RRGGBBAA>" or "<color=#RRGGBB>"
// up to the matching "</color>". Tags nest. A tag that is malformed or has no
// partner is not a tag: it stays in the text as written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace eng {

struct TextRun {
    std::string text;
    std::optional<Color> color;  // none: the text's own colour
    bool operator==(const TextRun&) const = default;
};

namespace richtext {
// The text cut into runs of one colour each, in order; no run is empty.
std::vector<TextRun> Parse(std::string_view text);
// The text without its tags, as the player reads it.
std::string Plain(std::string_view text);
}  // namespace richtext

}  // namespace eng
