#pragma once
// Where the game points its players: the official player group and the web
// pages behind the settings panel's and the hub's buttons. Configuration, so a
// release (or a test) can change them without touching the code that uses them.
#include <string>

struct AppConfig {
    std::string QQGroupNumber = "614392357";
    std::string SponsorUrl = "https://colakick.example/sponsor";
    std::string StoreUrl = "https://colakick.example/download";
    std::string ForumUrl = "https://colakick.example/forum";
    std::string VideoUrl = "https://colakick.example/video";

    static AppConfig& Get();
    // Back to the defaults (for tests).
    static void Reset();
};
