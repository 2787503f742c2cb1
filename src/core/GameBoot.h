#pragma once
// The start of the game, for the binary and for tests alike: every component
// type registered, the persistent controllers made, the hub scene loaded.
// A world must be current.
#include <string>

struct GameBoot {
    static constexpr const char* kHubScene = "MainScene";
    // The first scene of the game: the logo, with the hub loading behind it.
    static constexpr const char* kStartScene = "LogoScene";

    // Every component type of the engine and the game, once.
    static void RegisterComponents();
    // The object "Boot" with the save manager, the server connection, the sound
    // manager, the stepper of the simple object motions, the asset service, analytics and adverts,
    // kept across scene loads, then the scene (the hub unless told otherwise). False (logged)
    // when the scene cannot load.
    static bool Boot(const std::string& scene = kHubScene);
    // The orderly end, while the world still lives: writes what failed to be
    // written before (the save and the settings file). False when something
    // is still not written.
    static bool Shutdown();
};
