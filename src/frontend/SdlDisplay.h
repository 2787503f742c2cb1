#pragma once
// The display service on the game window: resolution and full screen change the
// window, vertical sync the swap interval; the render scale and target frame rate
// are read back by the renderer and the main loop.
#include "engine/platform/Display.h"
#include "frontend/Window.h"

namespace fe {

class SdlDisplay final : public eng::Display {
public:
    SdlDisplay(Window& window, bool vsync);

protected:
    void Apply() override;

private:
    Window& window_;
    int appliedWidth_ = 0, appliedHeight_ = 0, appliedVsync_ = -1;
    bool appliedFull_ = false;
};

}  // namespace fe
