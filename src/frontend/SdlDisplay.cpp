/*
 * Carries the display settings of the base class over to the game window. The applied fields hold
 * what the window was last given, so Apply touches only what differs. The constructor seeds them
 * with the drawable size, so the window's own size is not taken for a request.
 */
#include "frontend/SdlDisplay.h"

#include "engine/core/Log.h"

namespace fe {

SdlDisplay::SdlDisplay(Window& window, bool vsync) : window_(window) {
    int w = 0, h = 0;
    window_.DrawableSize(w, h);
    ReportSize(w, h);
    appliedWidth_ = width();
    appliedHeight_ = height();
    SetVSyncCount(vsync ? 1 : 0);
}

void SdlDisplay::Apply() {
    SDL_Window* win = window_.handle();
    if (fullScreen() != appliedFull_) {
        if (SDL_SetWindowFullscreen(win, fullScreen() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
            eng::Log::Warning(std::string("Display: full screen not changed: ") + SDL_GetError());
        // Recorded even after a failure, so the same request is not tried again on the next Apply.
        appliedFull_ = fullScreen();
    }
    // A size asked for in full screen stays pending until an Apply outside it.
    if (!fullScreen() && (width() != appliedWidth_ || height() != appliedHeight_)) {
        // The size asked for is in pixels; the window is sized in window units.
        int ww = 0, wh = 0, dw = 0, dh = 0;
        window_.WindowSize(ww, wh);
        window_.DrawableSize(dw, dh);
        // With 800 units over 1600 pixels the factor is 0.5, so 1280 pixels become 640 units.
        float sx = dw > 0 ? static_cast<float>(ww) / static_cast<float>(dw) : 1;
        float sy = dh > 0 ? static_cast<float>(wh) / static_cast<float>(dh) : 1;
        SDL_SetWindowSize(win, static_cast<int>(static_cast<float>(width()) * sx),
                          static_cast<int>(static_cast<float>(height()) * sy));
        appliedWidth_ = width();
        appliedHeight_ = height();
    }
    if (vSyncCount() != appliedVsync_) {
        window_.SetVsync(vSyncCount() > 0);
        appliedVsync_ = vSyncCount();
    }
}

}  // namespace fe
