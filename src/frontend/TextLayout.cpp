/*
 * Turns coloured UTF-8 pieces into positioned glyphs in three steps. Lay first decodes the pieces
 * into one flat list of characters, so a line can run across pieces of different colours. It then
 * cuts that list greedily into index ranges with their widths, and last walks the ranges with a
 * pen to place the bitmaps. The results point into the font's atlas, so its glyphs must stay in
 * place while they are used.
 */
#include "frontend/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace fe {

namespace {
struct Char {
    uint32_t cp;
    eng::Color color;
    const Glyph* glyph;
};

bool IsWide(uint32_t cp) {
    return cp >= 0x2E80;
}  // CJK and beyond: a line may break on either side
}  // namespace

std::vector<uint32_t> TextLayout::Decode(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        // The top bits of the first byte give the sequence length; 0 marks a byte that cannot
        // start one. E4 B8 AD has length 3 and yields 4, then 0x138, then 0x4E2D.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        uint32_t cp = len == 1 ? c : len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
        bool ok = len > 0 && i + static_cast<size_t>(len) <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            auto n = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            ok = (n & 0xC0) == 0x80;
            cp = cp << 6 | (n & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // After a broken sequence only one byte is skipped, so a valid character right behind it
        // is still found.
        i += ok ? static_cast<size_t>(len) : 1;
    }
    return out;
}

std::vector<PlacedGlyph> TextLayout::Lay(GlyphAtlas& font, const std::vector<TextPiece>& pieces,
                                         const PixelRect& rect, HAlign h, VAlign v,
                                         eng::Vector2* end) {
    std::vector<Char> chars;
    for (const TextPiece& p : pieces)
        for (uint32_t cp : Decode(p.text))
            chars.push_back({cp, p.color, cp == '\n' ? nullptr : &font.Get(cp)});

    // Greedy lines: [begin, end) of chars each, with their widths. A rectangle
    // without width (not laid out yet) does not wrap.
    const bool wrap = rect.w > 0;
    struct Line {
        size_t begin, end;
        float width;
    };
    std::vector<Line> lines;
    size_t begin = 0;
    // The test includes the end, so an empty text still gives one empty line and the caret has a
    // place.
    while (begin <= chars.size()) {
        float width = 0;
        size_t i = begin, lastBreak = begin;
        float widthAtBreak = 0;
        bool broke = false;
        for (; i < chars.size(); ++i) {
            if (chars[i].cp == '\n') break;
            float adv = static_cast<float>(chars[i].glyph->advance);
            bool canBreakBefore =
                i > begin && (chars[i].cp == ' ' || IsWide(chars[i].cp) || IsWide(chars[i - 1].cp));
            if (canBreakBefore) {
                lastBreak = i;
                widthAtBreak = width;
            }
            // A space does not wrap, it may hang over the edge. Requiring i > begin puts at least
            // one character on each line, without which a narrow rectangle would loop forever.
            if (wrap && width + adv > rect.w && i > begin && chars[i].cp != ' ') {
                // At width 50 with advances of 10, "abc defg" overflows at e and goes back to the
                // space: "abc" with width 30, then "defg". A word without a break point is cut
                // where it overflows.
                if (lastBreak > begin) {
                    i = lastBreak;
                    width = widthAtBreak;
                }
                broke = true;
                break;
            }
            width += adv;
        }
        lines.push_back({begin, i, width});
        if (i >= chars.size()) break;
        begin = i;
        bool newline = chars[begin].cp == '\n';
        if (newline || (broke && chars[begin].cp == ' ')) ++begin;  // the break eats it
        if (begin == chars.size()) {
            if (newline)
                lines.push_back({begin, begin, 0});  // a final line break opens an empty line
            break;
        }
    }

    const float lineH = static_cast<float>(font.lineHeight());
    const float blockH = lineH * static_cast<float>(lines.size());
    // With y up, top is the upper edge of the block, and lines go down from there.
    float top = v == VAlign::Top      ? rect.y + rect.h
                : v == VAlign::Bottom ? rect.y + blockH
                                      : rect.y + rect.h * 0.5f + blockH * 0.5f;
    std::vector<PlacedGlyph> out;
    float penX = rect.x, baseline = top - static_cast<float>(font.ascent());
    for (size_t n = 0; n < lines.size(); ++n) {
        const Line& l = lines[n];
        baseline = top - static_cast<float>(font.ascent()) - lineH * static_cast<float>(n);
        penX = h == HAlign::Left    ? rect.x
               : h == HAlign::Right ? rect.x + rect.w - l.width
                                    : rect.x + (rect.w - l.width) * 0.5f;
        // Whole pixels keep the glyph bitmaps sharp.
        penX = std::round(penX);
        float lineTop = std::round(baseline + static_cast<float>(font.ascent()));
        for (size_t i = l.begin; i < l.end; ++i) {
            const Glyph* g = chars[i].glyph;
            if (!g) continue;
            // A glyph without a texture draws nothing but still moves the pen.
            if (g->texture)
                out.push_back({g, penX + static_cast<float>(g->left),
                               lineTop - static_cast<float>(g->height), chars[i].color});
            penX += static_cast<float>(g->advance);
        }
    }
    if (end) *end = {penX, baseline};
    return out;
}

}  // namespace fe
