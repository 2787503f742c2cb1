#include "frontend/GlyphAtlas.h"

#include <algorithm>

namespace fe {

GlyphAtlas::GlyphAtlas(TTF_Font* font, int pixelSize)
    : font_(font),
      size_(pixelSize),
      ascent_(TTF_FontAscent(font)),
      lineHeight_(TTF_FontLineSkip(font)) {}

GlyphAtlas::~GlyphAtlas() {
    if (!pages_.empty()) glDeleteTextures(static_cast<GLsizei>(pages_.size()), pages_.data());
}

void GlyphAtlas::NewPage() {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    std::vector<unsigned char> zero(static_cast<size_t>(kPage) * kPage, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kPage, kPage, 0, GL_RED, GL_UNSIGNED_BYTE, zero.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Read as white with the coverage as alpha, so the interface shader tints it.
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    pages_.push_back(t);
    penX_ = penY_ = rowHeight_ = 0;
}

bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
    if (w + 2 > kPage || h + 2 > kPage) return false;
    if (pages_.empty()) NewPage();
    if (penX_ + w + 1 > kPage) {
        penX_ = 0;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    if (penY_ + h + 1 > kPage) NewPage();
    x = penX_ + 1;
    y = penY_ + 1;
    penX_ += w + 1;
    rowHeight_ = std::max(rowHeight_, h);
    return true;
}

const Glyph& GlyphAtlas::Get(uint32_t cp) {
    auto it = glyphs_.find(cp);
    if (it != glyphs_.end()) return it->second;
    Glyph g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font_, cp, &minx, &maxx, &miny, &maxy, &advance) == 0)
        g.advance = advance;
    SDL_Surface* rendered =
        cp > ' ' ? TTF_RenderGlyph32_Blended(font_, cp, SDL_Color{255, 255, 255, 255}) : nullptr;
    SDL_Surface* s =
        rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rendered) SDL_FreeSurface(rendered);
    int x = 0, y = 0;
    if (s && s->w > 0 && s->h > 0 && Place(s->w, s->h, x, y)) {
        // The rendered bitmap spans the font's whole line: its top is the ascent.
        std::vector<unsigned char> alpha(static_cast<size_t>(s->w) * s->h);
        for (int row = 0; row < s->h; ++row) {
            const auto* src =
                static_cast<const unsigned char*>(s->pixels) + static_cast<size_t>(row) * s->pitch;
            for (int col = 0; col < s->w; ++col)
                alpha[static_cast<size_t>(row) * s->w + col] = src[col * 4 + 3];
        }
        glBindTexture(GL_TEXTURE_2D, pages_.back());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, s->w, s->h, GL_RED, GL_UNSIGNED_BYTE, alpha.data());
        g.texture = pages_.back();
        g.width = s->w;
        g.height = s->h;
        g.left = 0;
        g.top = ascent_;
        // Rows were uploaded top first, so v grows downwards in the bitmap.
        g.u0 = static_cast<float>(x) / kPage;
        g.u1 = static_cast<float>(x + s->w) / kPage;
        g.v0 = static_cast<float>(y + s->h) / kPage;
        g.v1 = static_cast<float>(y) / kPage;
        if (g.advance == 0) g.advance = s->w;
    }
    if (s) SDL_FreeSurface(s);
    return glyphs_.emplace(cp, g).first->second;
}

FontLibrary::~FontLibrary() {
    for (auto& [size, entry] : sizes_) {
        entry.second.reset();
        TTF_CloseFont(entry.first);
    }
    if (ttfUp_) TTF_Quit();
}

bool FontLibrary::Open(const std::string& path, std::string& error) {
    if (!ttfUp_) {
        if (TTF_Init() != 0) {
            error = std::string("fonts: ") + TTF_GetError();
            return false;
        }
        ttfUp_ = true;
    }
    path_ = path;
    if (!Load(kFallbackSize)) {
        error = path + ": " + TTF_GetError();
        return false;
    }
    return true;
}

GlyphAtlas* FontLibrary::Load(int pixelSize) {
    TTF_Font* f = TTF_OpenFontIndex(path_.c_str(), pixelSize, 0);
    if (!f) return nullptr;
    auto atlas = std::make_unique<GlyphAtlas>(f, pixelSize);
    GlyphAtlas* raw = atlas.get();
    sizes_.emplace(pixelSize, std::make_pair(f, std::move(atlas)));
    return raw;
}

GlyphAtlas& FontLibrary::At(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 4, 200);
    auto it = sizes_.find(pixelSize);
    if (it != sizes_.end()) return *it->second.second;
    if (GlyphAtlas* a = Load(pixelSize)) return *a;
    // The file opened before, so this is a passing failure: draw at the usual size.
    return *sizes_.at(kFallbackSize).second;
}

}  // namespace fe
