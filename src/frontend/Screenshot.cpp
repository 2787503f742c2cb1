/*
 * Reads the framebuffer back as RGBA bytes, copies the rows upside down into an SDL surface, makes
 * every pixel opaque and has the surface encoded by the path's extension. It needs a current GL
 * context.
 */
#include "frontend/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace fe {

namespace {
// Compares the last four characters in lower case, so "shot.BMP" counts; every other ending is
// written as PNG.
bool EndsWithBmp(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return ext == ".bmp";
}
}  // namespace

bool SaveFramebuffer(const std::string& path, int width, int height, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "nothing to save: the window has no size";
        return false;
    }
    // Widened before multiplying, so a large picture does not overflow int.
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    // GL rows run bottom to top; image files run top to bottom.
    auto* dst = static_cast<unsigned char*>(s->pixels);
    size_t row = static_cast<size_t>(width) * 4;
    // With height 3, row 0 of the file comes from GL row 2. The target steps by pitch, since SDL
    // may pad its rows.
    for (int y = 0; y < height; ++y)
        std::copy_n(&pixels[static_cast<size_t>(height - 1 - y) * row], row,
                    dst + static_cast<size_t>(y) * s->pitch);
    for (int y = 0; y < height; ++y)  // the window is opaque, whatever alpha the passes left
        for (int x = 0; x < width; ++x)
            dst[static_cast<size_t>(y) * s->pitch + static_cast<size_t>(x) * 4 + 3] = 255;
    int rc = EndsWithBmp(path) ? SDL_SaveBMP(s, path.c_str()) : IMG_SavePNG(s, path.c_str());
    // The error is read before the surface is freed, while it is still SDL's latest.
    if (rc != 0) error = path + ": " + SDL_GetError();
    SDL_FreeSurface(s);
    return rc == 0;
}

}  // namespace fe
