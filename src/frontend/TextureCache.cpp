/*
 * Loads sprite pictures on first request and keeps them as GL textures until the cache is
 * destroyed. Sprite looks up the joined name first, and only a miss goes to the disk and through
 * Upload. The asset root is not part of the key, so a cache should be used with one root. Loading
 * and destruction both need the GL context current.
 */
#include "frontend/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace fe {

namespace {
// Atlas and sprite names become one folder and one file name: nothing that climbs out.
bool SafePart(const std::string& s) {
    // Two dots are refused anywhere in the name, so "a..b" gets no picture either.
    return !s.empty() && s.find("..") == std::string::npos && s.find('/') == std::string::npos &&
           s.find('\\') == std::string::npos;
}

// Returns 0 if the conversion fails. The caller keeps ownership of the surface passed in.
GLuint Upload(SDL_Surface* s) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return 0;
    // Files run top to bottom; textures are read with v up, so flip the rows.
    std::vector<unsigned char> px(static_cast<size_t>(rgba->w) * rgba->h * 4);
    // Rows are copied one by one because the surface's pitch may be larger than its width times 4.
    // In a picture 4 rows high, row 0 lands in row 3.
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(
            static_cast<const unsigned char*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
            static_cast<size_t>(rgba->w) * 4,
            &px[static_cast<size_t>(rgba->h - 1 - y) * rgba->w * 4]);
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 px.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SDL_FreeSurface(rgba);
    return t;
}
}  // namespace

TextureCache::~TextureCache() {
    for (auto& [key, t] : textures_)
        if (t.id) glDeleteTextures(1, &t.id);
}

const Texture& TextureCache::Sprite(const std::filesystem::path& root, const std::string& atlas,
                                    const std::string& name) {
    std::string key = atlas + "/" + name;
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;
    Texture t;
    if (SafePart(atlas) && SafePart(name)) {
        for (const char* ext : {".png", ".bmp"}) {
            auto file = root / "sprites" / atlas / (name + ext);
            std::error_code ec;
            if (!std::filesystem::exists(file, ec)) continue;
            SDL_Surface* s = IMG_Load(file.string().c_str());
            if (!s) {
                eng::Log::Warning(file.string() + ": " + IMG_GetError());
                // A file that exists but cannot be read ends the search: a broken .png does not
                // fall back to the .bmp.
                break;
            }
            t = {Upload(s), s->w, s->h};
            SDL_FreeSurface(s);
            break;
        }
    }
    // Failures are stored as well. Map entries do not move on later inserts, so the returned
    // reference stays valid as long as the cache.
    return textures_.emplace(key, t).first->second;
}

}  // namespace fe
