#include "frontend/Desktop.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiEventSystem.h"
#include "frontend/InterfaceReachability.h"
#include "frontend/Screenshot.h"
#include "frontend/SdlAudioBackend.h"
#include "frontend/SdlDisplay.h"
#include "frontend/SdlServices.h"

namespace fe {

namespace {
// Chinese and Latin in one face (the fonts-wqy-microhei package).
constexpr const char* kFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
}  // namespace

std::unique_ptr<Desktop> Desktop::Open(const WindowConfig& config, std::string& whyNot) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland)) {
        whyNot = "no display found (DISPLAY and WAYLAND_DISPLAY are unset)";
        return nullptr;
    }
    std::unique_ptr<Desktop> d(new Desktop());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        whyNot = std::string("the display cannot be used: ") + SDL_GetError();
        return nullptr;
    }
    d->video_.up = true;
    if (!d->window_.Open(config, whyNot)) return nullptr;
    std::string error;
    if (!d->scene_.Init(error)) {
        whyNot = "the scene shaders do not build: " + error;
        return nullptr;
    }
    if (!d->ui_.Init(kFontPath, error)) {
        whyNot = "the interface shaders do not build: " + error;
        return nullptr;
    }
    eng::Platform::Install(std::make_unique<SdlDisplay>(d->window_, config.vsync));
    eng::Platform::Install(std::make_unique<SdlClipboard>());
    eng::Platform::Install(std::make_unique<SdlLinkOpener>());
    eng::Platform::Install(std::make_unique<SdlAppLifetime>());
    eng::Platform::Install(std::make_unique<InterfaceReachability>());
    d->servicesInstalled_ = true;
    // Without a sound device the game still runs, silently, on the null backend.
    if (auto* audio = eng::AudioSystem::Current()) {
        std::string why;
        if (auto backend = SdlAudioBackend::Open(why))
            audio->SetBackend(std::move(backend));
        else
            eng::Log::Warning(why + "; the game runs without sound");
    }
    return d;
}

Desktop::~Desktop() {
    if (servicesInstalled_) eng::Platform::ResetToNull();
}

Desktop::VideoSubsystem::~VideoSubsystem() {
    if (up) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Desktop::PumpEvents() {
    script_.Push(++frame_, window_);
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            open = false;
        } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            int w = 0, h = 0;
            window_.DrawableSize(w, h);
            eng::Platform::display().ReportSize(w, h);
        } else {
            input_.Handle(e);
        }
    }
    return open;
}

void Desktop::Render(int& width, int& height) {
    window_.DrawableSize(width, height);
    eng::World& world = eng::World::Current();
    list_.Gather(meshes_, world.assets().root());
    scene_.Draw(list_, width, height);
    scene_.Present(width, height);
    if (auto* ui = world.GetSystem<eng::UiEventSystem>())
        ui_.Draw(*ui, world.assets().root(), width, height,
                 [this](const std::string& name) { return scene_.TargetTexture(name); });
}

void Desktop::DrawFrame() {
    int w = 0, h = 0;
    Render(w, h);
    window_.Swap();
}

bool Desktop::SaveScreenshot(const std::string& path, std::string& error) {
    int w = 0, h = 0;
    Render(w, h);
    glFinish();
    return SaveFramebuffer(path, w, h, error);
}

}  // namespace fe
