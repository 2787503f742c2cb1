#pragma once
// Where the game points its players and itself: the official player group, the
// web pages behind the settings panel's and the hub's buttons, and the game
// server. The server settings default to the build's CMake cache settings
// (COLAKICK_SERVER_ADDRESS, empty: no server; COLAKICK_SERVER_PORT); an optional
// AppConfig.json in the data folder overrides any field by its name, e.g.
//   {"ServerAddress": "127.0.0.1", "ServerPort": ":5055", "RsaPrivateKeyFile": "client-key.txt"}
#include <filesystem>
#include <string>

struct AppConfig {
    std::string PlayerGroupNumber = "000000000";  // a placeholder: the real group is a deployment setting;
    std::string SponsorPageUrl = "https://colakick.example/sponsor";
    std::string StorePageUrl = "https://colakick.example/download";
    std::string StoreTopicUrl = "https://colakick.example/forum";
    std::string VideoPageUrl = "https://colakick.example/video";

    std::string ServerAddress;    // IP address or host name, no port; empty: no server
    std::string ServerPort;       // with its leading colon, ":5055"
    std::string ServerAppName = "Vendrelix";  // the server application named at every connect
    // The time service asked by FetchNetworkTime (http or https); empty: the device clock.
    std::string TimeServiceUrl;
    // The client's RSA private key (Base64 PKCS#8); relative to the data folder.
    std::string RsaPrivateKeyFile;

    AppConfig();
    static AppConfig& Get();
    // Back to the defaults (for tests).
    static void Reset();
    // The defaults, then the overrides of the file (by default the data folder's
    // AppConfig.json). A missing file changes nothing; a malformed one logs why and
    // leaves the defaults; a field of the wrong type is skipped with a log line.
    static void Load(const std::filesystem::path& file = {});
};
