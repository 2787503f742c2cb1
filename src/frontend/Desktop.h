#pragma once
// The game on a desktop: a window that shows the current world each frame and
// passes the player's events on to it. Opening it installs the real platform
// services (display, clipboard, links, quit, reachability) and the sound backend
// of the current world, so open it after the world exists and before the game
// boots; then, each frame: PumpEvents, tick the world, DrawFrame. Closing it puts
// the headless services back.
#include <memory>
#include <string>

#include "engine/render/MeshLibrary.h"
#include "engine/render/RenderList.h"
#include "frontend/InputBridge.h"
#include "frontend/SceneRenderer.h"
#include "frontend/ScriptedInput.h"
#include "frontend/UiRenderer.h"
#include "frontend/Window.h"

namespace fe {

class Desktop {
public:
    // Nullptr, with the reason, when there is no display or no usable OpenGL.
    static std::unique_ptr<Desktop> Open(const WindowConfig& config, std::string& whyNot);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Hands queued window events (and the scripted input due) to the engine; false
    // once the window was closed.
    bool PumpEvents();
    // Input for tests, pushed on the frames it names (see ScriptedInput).
    ScriptedInput& script() { return script_; }
    // Draws the current world and shows it.
    void DrawFrame();
    // Draws the current world again and saves it (PNG, or BMP by extension).
    bool SaveScreenshot(const std::string& path, std::string& error);
    const std::string& rendererName() const { return window_.renderer(); }

private:
    Desktop() = default;
    void Render(int& width, int& height);

    // Declared first so that video shuts down after everything that uses it.
    struct VideoSubsystem {
        bool up = false;
        ~VideoSubsystem();
    } video_;
    Window window_;
    InputBridge input_{window_};
    SceneRenderer scene_;
    UiRenderer ui_;
    eng::MeshLibrary meshes_;
    eng::RenderList list_;
    ScriptedInput script_;
    int frame_ = 0;
    bool servicesInstalled_ = false;
};

}  // namespace fe
