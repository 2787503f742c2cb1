#pragma once
// The start of the game, for the binary and for tests alike: every component
// type registered, the persistent controllers made, the hub scene loaded.
// A world must be current.
struct GameBoot {
    static constexpr const char* kHubScene = "MainScene";

    // Every component type of the engine and the game, once.
    static void RegisterComponents();
    // The object "Boot" with the save manager, the sound manager, analytics and adverts, kept across
    // scene loads, then the hub scene. False (logged) when the hub cannot load.
    static bool Boot();
};
