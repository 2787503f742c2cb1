/*
 * Opens an SDL window with its OpenGL context, sets the swap interval and converts points between
 * window units and drawn pixels. Open comes first: the size queries and both conversions work on
 * the window it creates.
 */
#include "frontend/Window.h"

#include <epoxy/gl.h>

namespace fe {

// A failed Open can leave a window without a context, hence two separate checks; the context goes
// before the window it was made for.
Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
}

bool Window::Open(const WindowConfig& config, std::string& error) {
    // Attributes act only on windows and contexts created after them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               config.width, config.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("OpenGL 3.3 core is not available: ") + SDL_GetError();
        return false;
    }
    // The version is major * 10 + minor, so 3.1 reads as 31 and is refused. The query needs the
    // current context made above.
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 core is not available (the driver offers " +
                std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10) + ")";
        return false;
    }
    const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    renderer_ = r ? r : "unknown";
    SetVsync(config.vsync);
    return true;
}

void Window::SetVsync(bool on) {
    // Adaptive sync first, then plain; a driver without either simply runs free.
    if (on && SDL_GL_SetSwapInterval(-1) == 0) return;
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

// With a 1280x720 window over 2560x1440 pixels, (100, 50) scales to (200, 100) and flips to (200,
// 1340). A zero window size gives scale 1 instead of a division by zero.
eng::Vector2 Window::PixelsFromWindow(float x, float y) const {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    WindowSize(ww, wh);
    DrawableSize(dw, dh);
    float sx = ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1;
    float sy = wh > 0 ? static_cast<float>(dh) / static_cast<float>(wh) : 1;
    return {x * sx, static_cast<float>(dh) - y * sy};
}

// Flips before scaling, so (200, 1340) in that example returns to (100, 50).
eng::Vector2 Window::WindowFromPixels(eng::Vector2 p) const {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    WindowSize(ww, wh);
    DrawableSize(dw, dh);
    float sx = dw > 0 ? static_cast<float>(ww) / static_cast<float>(dw) : 1;
    float sy = dh > 0 ? static_cast<float>(wh) / static_cast<float>(dh) : 1;
    return {p.x * sx, (static_cast<float>(dh) - p.y) * sy};
}

}  // namespace fe
