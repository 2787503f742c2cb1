#pragma once
// Glyphs of one font at one pixel size, rendered by SDL_ttf on first use and kept
// in GL texture pages (one channel: coverage), so that any text, Chinese
// included, draws as quads from a few textures.
#include <SDL_ttf.h>
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace fe {

struct Glyph {
    GLuint texture = 0;  // 0: nothing to draw (a blank)
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    int width = 0, height = 0;  // pixels of the bitmap
    int left = 0, top = 0;      // bitmap offset from the pen: right, and up from the baseline
    int advance = 0;
};

class GlyphAtlas {
public:
    GlyphAtlas(TTF_Font* font, int pixelSize);
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;
    ~GlyphAtlas();

    const Glyph& Get(uint32_t codepoint);
    int ascent() const { return ascent_; }
    int lineHeight() const { return lineHeight_; }
    int pixelSize() const { return size_; }

private:
    bool Place(int w, int h, int& x, int& y);
    void NewPage();

    static constexpr int kPage = 1024;
    TTF_Font* font_;
    int size_, ascent_, lineHeight_;
    std::unordered_map<uint32_t, Glyph> glyphs_;
    std::vector<GLuint> pages_;
    int penX_ = 0, penY_ = 0, rowHeight_ = 0;  // shelf packing in the last page
};

// The interface font at every size asked for.
class FontLibrary {
public:
    FontLibrary() = default;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    // False with the reason when the font file cannot be opened.
    bool Open(const std::string& path, std::string& error);
    // Sizes are clamped to 4..200 pixels. Only after a successful Open.
    GlyphAtlas& At(int pixelSize);

private:
    static constexpr int kFallbackSize = 16;  // opened with the file, so it is always there
    GlyphAtlas* Load(int pixelSize);
    std::string path_;
    std::unordered_map<int, std::pair<TTF_Font*, std::unique_ptr<GlyphAtlas>>> sizes_;
    bool ttfUp_ = false;
};

}  // namespace fe
