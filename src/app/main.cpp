// The game binary: a window when there is a display, else headless.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>

#include "FrameClock.h"
#include "Options.h"
#include "core/GameBoot.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FolderLock.h"
#include "net/AppConfig.h"
#ifdef COLAKICK_HAS_FRONTEND
#include "frontend/Desktop.h"
#include "frontend/SystemMessage.h"
#endif

namespace {

// Everything the game sets up before its first frame: the game itself, from its
// start-up scene (the logo, which hands over to the hub), or a single scene given
// on the command line (demos and checks of the frontend).
bool BootGame(eng::World& world, const Options& options) {
    eng::Input::DefineButton("Kick", {{eng::KeyCode::J}});
    AppConfig::Load();  // the data folder's AppConfig.json, when there is one
    if (options.scene.empty()) return GameBoot::Boot(GameBoot::kStartScene);
    GameBoot::RegisterComponents();
    if (!world.scenes().LoadScene(options.scene)) {
        std::fprintf(stderr, "colakick: cannot start scene '%s' (see the log above)\n", options.scene.c_str());
        return false;
    }
    return true;
}

// What the main loop needs of a window; none when headless.
struct Shell {
    virtual ~Shell() = default;
    virtual bool PumpEvents() = 0;
    virtual void DrawFrame() = 0;
    virtual bool SaveScreenshot(const std::string& path, std::string& error) = 0;
    // Queues the test input; false with the problem when a step does not read.
    virtual bool Script(const std::vector<ScriptStep>& steps, std::string& error) = 0;
    // Steps whose target was not on the screen.
    virtual int scriptFailures() const = 0;
};

std::unique_ptr<Shell> OpenShell(const Options& opt) {
    if (opt.headless) {
        std::printf("colakick: running headless.\n");
        return nullptr;
    }
#ifdef COLAKICK_HAS_FRONTEND
    struct DesktopShell : Shell {
        std::unique_ptr<fe::Desktop> d;
        bool PumpEvents() override { return d->PumpEvents(); }
        void DrawFrame() override { d->DrawFrame(); }
        bool SaveScreenshot(const std::string& path, std::string& error) override {
            return d->SaveScreenshot(path, error);
        }
        bool Script(const std::vector<ScriptStep>& steps, std::string& error) override {
            using K = fe::ScriptedInput::Kind;
            for (const ScriptStep& s : steps) {
                K kind = s.kind == "press"   ? K::Press
                         : s.kind == "click" ? K::Click
                         : s.kind == "key"   ? K::Key
                                             : K::Type;
                if (!d->script().Add(kind, s.spec, error)) return false;
            }
            return true;
        }
        int scriptFailures() const override { return d->script().failures(); }
    };
    std::string why;
    fe::WindowConfig config;
    config.vsync = opt.benchFrames == 0;  // a benchmark measures drawing, not the display's refresh
    auto desktop = fe::Desktop::Open(config, why);
    if (desktop) {
        std::printf("colakick: window open (%s)\n", desktop->rendererName().c_str());
        auto shell = std::make_unique<DesktopShell>();
        shell->d = std::move(desktop);
        return shell;
    }
    std::printf("colakick: %s; running headless.\n", why.c_str());
#else
    std::printf("colakick: built without the window frontend; running headless.\n");
#endif
    return nullptr;
}

volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

// Two games on one data folder would write over each other's progress: the
// second one says so and ends before it writes anything. A folder that cannot
// hold the lock file (read-only, full) does not stop the game; its saves will
// fail and say so.
bool LockDataFolder(bool windowed, std::unique_ptr<eng::FolderLock>& lock) {
    std::string why;
    const auto result = eng::FolderLock::Acquire(eng::DataFolder::Path(), lock, why);
    if (result == eng::FolderLock::Result::Failed)
        std::fprintf(stderr, "colakick: the data folder is not locked: %s\n", why.c_str());
    if (result != eng::FolderLock::Result::Busy) return true;
    const std::string text = "游戏已经在运行，并且正在使用这个数据文件夹：\n" + eng::DataFolder::Path().string();
    std::fprintf(stderr, "colakick: %s\n", text.c_str());
#ifdef COLAKICK_HAS_FRONTEND
    if (windowed) fe::ShowSystemMessage("colakick", text);
#else
    (void)windowed;
#endif
    return false;
}

// Headless, a quit request ends the loop after the frame.
struct LoopLifetime final : eng::AppLifetime {
    void Quit() override { g_stop = 1; }
};

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto parsed = ParseOptions(argc, argv, error);
    if (!parsed) {
        std::fprintf(stderr, "colakick: %s\n%s", error.c_str(), OptionsUsage());
        return 2;
    }
    const Options& opt = *parsed;
    if (opt.help) {
        std::fputs(OptionsUsage(), stdout);
        return 0;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    eng::Random::SeedFromSystem();  // tests keep the fixed seed; each run of the game draws anew
    std::unique_ptr<eng::FolderLock> folderLock;
    if (!LockDataFolder(!opt.headless, folderLock)) return 1;

    eng::World world;
    std::unique_ptr<Shell> shell =
        OpenShell(opt);  // before the boot, so the game finds the real services
    if (!shell) eng::Platform::Install<eng::AppLifetime>(std::make_unique<LoopLifetime>());
    eng::Platform::display().SetTargetFrameRate(opt.fps);
    std::fflush(stdout);
    if (!opt.script.empty()) {
        if (!shell) {
            std::fprintf(stderr, "colakick: test input needs a window\n");
            return 1;
        }
        if (!shell->Script(opt.script, error)) {
            std::fprintf(stderr, "colakick: %s\n", error.c_str());
            return 2;
        }
    }
    if (!BootGame(world, opt)) return 1;

    const bool bench = opt.benchFrames > 0;
    const int frames = bench ? opt.benchFrames : opt.frames;
    FrameClock clock;
    auto started = FrameClock::Clock::now();
    for (int frame = 0; (frames < 0 || frame < frames) && !g_stop; ++frame) {
        if (shell && !shell->PumpEvents()) break;
        const float delta = clock.Delta();
        world.Tick(opt.steady ? 1.0f / static_cast<float>(eng::Platform::display().targetFrameRate())
                              : delta);
        if (shell) shell->DrawFrame();
        if (!bench) {
            const eng::Display& display = eng::Platform::display();
            clock.SetRate(display.targetFrameRate());
            clock.Wait(shell && display.vSyncCount() > 0 ? 0.002 : 0);
        }
    }
    GameBoot::Shutdown();
    if (bench) {
        double secs = std::chrono::duration<double>(FrameClock::Clock::now() - started).count();
        std::printf("colakick: %d frames in %.2f s: %.1f frames per second (%s)\n", frames, secs,
                    frames / secs, shell ? "window" : "headless");
    }
    if (!opt.screenshot.empty()) {
        if (!shell) {
            std::fprintf(stderr, "colakick: no screenshot without a window\n");
            return 1;
        }
        if (!shell->SaveScreenshot(opt.screenshot, error)) {
            std::fprintf(stderr, "colakick: screenshot not saved: %s\n", error.c_str());
            return 1;
        }
        std::printf("colakick: screenshot saved to %s\n", opt.screenshot.c_str());
    }
    return shell && shell->scriptFailures() > 0 ? 1 : 0;
}
