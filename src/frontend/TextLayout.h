#pragma once
// Places the glyphs of a coloured text in a rectangle: lines break at line
// breaks, at spaces and between Chinese characters, to fit the width; the block
// is aligned as the text asks. Positions are screen pixels, y up.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "frontend/GlyphAtlas.h"
#include "frontend/QuadBatch.h"

namespace fe {

struct TextPiece {
    std::string text;
    eng::Color color;
};

struct PlacedGlyph {
    const Glyph* glyph;
    float x, y;  // lower-left corner of the bitmap
    eng::Color color;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

class TextLayout {
public:
    // Lays the pieces out; `end` is where the pen stopped (for a caret), in pixels.
    static std::vector<PlacedGlyph> Lay(GlyphAtlas& font, const std::vector<TextPiece>& pieces,
                                        const PixelRect& rect, HAlign h, VAlign v,
                                        eng::Vector2* end = nullptr);
    // Decodes UTF-8; a broken sequence reads as U+FFFD and is skipped past.
    static std::vector<uint32_t> Decode(const std::string& utf8);
};

}  // namespace fe
