#pragma once
// Where the game points its players and itself: the official player group, the
// web pages behind the settings panel's and the hub's buttons, and the game
// server, and the folders of the asset service. The server settings default to
// the build's CMake cache settings (COLAKICK_SERVER_ADDRESS, empty: no server;
// COLAKICK_SERVER_PORT); an optional AppConfig.json in the data folder overrides
// any field by its name (the folders follow from Platform), e.g.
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

    // The asset service's folders. The application data folder is the game's asset
    // folder; the persistent data folder is the player's data folder.
    std::string Platform = "android";  // the platform folder of the downloaded bundles; one folder name
    std::string EditorAssetRoot() const;     // application data folder + "!assets"
    std::string EditorPlatformRoot() const;  // EditorAssetRoot + "/" + Platform
    std::string DownloadRoot() const;        // persistent data folder + "/DownLoad/" + Platform
    std::string ManifestPath() const;        // DownloadRoot + "/" + Platform: the manifest is named after the platform
    // The asset service's LoadMode (0 Editor, 1 AssetBundler); 0 while there is no asset service.
    static int CurrentLoadMode();
    std::string AssetRoot() const;  // DownloadRoot when CurrentLoadMode is not 0, else EditorPlatformRoot
    // AssetRoot + "/ui/" + name, the appended part lower-cased.
    std::string UIAssetPath(const std::string& name) const;

    AppConfig();
    static AppConfig& Get();
    // Back to the defaults (for tests).
    static void Reset();
    // The defaults, then the overrides of the file (by default the data folder's
    // AppConfig.json). A missing file changes nothing; a malformed one logs why and
    // leaves the defaults; a field of the wrong type is skipped with a log line.
    static void Load(const std::filesystem::path& file = {});
};
