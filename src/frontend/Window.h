#pragma once
// The game window with its OpenGL 3.3 core context.
#include <SDL.h>

#include <string>

#include "engine/math/Vector.h"

namespace fe {

struct WindowConfig {
    std::string title = "colakick";
    int width = 1280;
    int height = 720;
    bool vsync = true;
};

class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Needs SDL's video subsystem; false with the reason when no window or no
    // OpenGL 3.3 context can be had.
    bool Open(const WindowConfig& config, std::string& error);
    void Swap() { SDL_GL_SwapWindow(window_); }
    void SetVsync(bool on);
    // Size in pixels of what GL draws into (larger than the window on high-density screens).
    void DrawableSize(int& w, int& h) const { SDL_GL_GetDrawableSize(window_, &w, &h); }
    // Size in window coordinates, which mouse and touch events use.
    void WindowSize(int& w, int& h) const { SDL_GetWindowSize(window_, &w, &h); }
    // Window units, y down (as events give them), to drawn pixels, y up; and back.
    eng::Vector2 PixelsFromWindow(float x, float y) const;
    eng::Vector2 WindowFromPixels(eng::Vector2 p) const;
    SDL_Window* handle() const { return window_; }
    const std::string& renderer() const { return renderer_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::string renderer_;
};

}  // namespace fe
