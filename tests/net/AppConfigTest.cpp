// The server settings and the asset folders: the build's defaults, and the data
// folder's AppConfig.json over them.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/assets/AssetManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "net/AppConfig.h"
#include "net/ServerConnection.h"
#include "support/TempFolder.h"

namespace {

// Gives each test its own data folder. The settings and the folder override are global, so both
// are put back afterwards; otherwise a test would start with the values of the one before.
struct Config : ::testing::Test {
    testing_support::TempFolder dir;
    void SetUp() override {
        eng::DataFolder::SetOverride(dir.path());
        eng::Log::Clear();
    }
    void TearDown() override {
        AppConfig::Reset();
        eng::DataFolder::SetOverride({});
    }
    void Write(const std::string& text) { std::ofstream(dir.path() / "AppConfig.json") << text; }
};

TEST_F(Config, DefaultsWithoutAFile) {
    AppConfig::Load();
    const AppConfig& c = AppConfig::Get();
    // The address and port are the build's settings (by default no server, port 5055).
    const AppConfig built;
    // Compared with a freshly built object and not with fixed texts, because the address can
    // differ from build to build.
    EXPECT_EQ(c.ServerAddress, built.ServerAddress);
    // The port is stored with its leading colon, which is why the endpoint is just the address and
    // the port joined together.
    EXPECT_EQ(c.ServerPort.front(), ':');
    EXPECT_EQ(ServerConnection::ServerEndpoint(), built.ServerAddress + built.ServerPort);
    EXPECT_EQ(c.ServerAppName, "Vendrelix");
    EXPECT_EQ(c.RsaPrivateKeyFile, "");
    EXPECT_EQ(c.TimeServiceUrl, "");  // no time service: the device clock
}

TEST_F(Config, TheFileOverridesByFieldName) {
    // The port is written without a colon here and the endpoint still has one, so loading adds it.
    // A key that matches no field is passed over, even with a number as its value, and does not
    // spoil the others.
    Write(R"({"ServerAddress": "127.0.0.1", "ServerPort": "6000", "RsaPrivateKeyFile": "key.txt",
              "PlayerGroupNumber": "1", "TimeServiceUrl": "http://127.0.0.1:8080/now", "Unknown": 3})");
    AppConfig::Load();
    EXPECT_EQ(ServerConnection::ServerEndpoint(), "127.0.0.1:6000");
    EXPECT_EQ(AppConfig::Get().RsaPrivateKeyFile, "key.txt");
    EXPECT_EQ(AppConfig::Get().PlayerGroupNumber, "1");
    EXPECT_EQ(AppConfig::Get().TimeServiceUrl, "http://127.0.0.1:8080/now");
    EXPECT_EQ(AppConfig::Get().ServerAppName, "Vendrelix");
}

TEST_F(Config, BadFilesLogWhyAndKeepTheDefaults) {
    // The first two texts fail as a whole, one for its trailing comma and one for being an array.
    // The others are valid JSON with one unusable value. Platform becomes part of folder paths, so
    // separators and an empty name are refused.
    const struct {
        const char* text;
        const char* logged;
    } cases[] = {
        {R"({"ServerAddress": "1.2.3.4",)", "is not a JSON object"},
        {R"(["ServerAddress"])", "is not a JSON object"},
        {R"({"ServerAddress": 5})", "ServerAddress is not a text"},
        {R"({"Platform": "../android"})", "Platform '../android' is not a single folder name"},
        {R"({"Platform": "a/b"})", "Platform 'a/b' is not a single folder name"},
        {R"({"Platform": ""})", "Platform '' is not a single folder name"},
    };
    for (const auto& c : cases) {
        Write(c.text);
        // Cleared for each case, as several cases expect the same message and an old one would
        // satisfy the check.
        eng::Log::Clear();
        AppConfig::Load();
        EXPECT_EQ(AppConfig::Get().ServerAddress, AppConfig{}.ServerAddress) << c.text;
        EXPECT_EQ(AppConfig::Get().Platform, "android") << c.text;
        EXPECT_TRUE(eng::Log::Contains(c.logged)) << c.text;
    }
}

// The asset folders are composed from the game's asset folder, the data folder and the platform.
struct AssetFolders : Config {
    eng::World world;
    std::string assets, data;
    void SetUp() override {
        // Must run before the next line, because it points the data folder at dir itself and would
        // undo the Player folder.
        Config::SetUp();
        eng::DataFolder::SetOverride(dir.path() / "Player");
        world.assets().SetRoot(dir.path() / "Game");
        assets = (dir.path() / "Game").string();
        data = (dir.path() / "Player").string();
    }
    // The asset service in a mode, as the boot object carries it.
    void Service(eng::AssetLoadMode mode) {
        // The folders are read from AppConfig at this moment, so a test has to load its settings
        // before it calls Service.
        auto* service = eng::GameObject::Create("Boot")->AddComponent<eng::AssetManager>();
        service->InitMode(mode, 120, 100, {AppConfig::Get().DownloadRoot(), AppConfig::Get().ManifestPath()});
    }
};

TEST_F(AssetFolders, ThePlatformSettingMovesEveryFolder) {
    Write(R"({"Platform": "desktop"})");
    // The path is given in full because Write puts the file in dir, while the data folder is now
    // dir/Player.
    AppConfig::Load(dir.path() / "AppConfig.json");
    const AppConfig& c = AppConfig::Get();
    // The suffix is joined on without a separator, so the folder is "Game!assets" next to Game,
    // not a folder inside it.
    EXPECT_EQ(c.EditorAssetRoot(), assets + "!assets");
    EXPECT_EQ(c.EditorPlatformRoot(), assets + "!assets/desktop");
    EXPECT_EQ(c.DownloadRoot(), data + "/DownLoad/desktop");
    // The manifest is named after the platform, like the folder it lies in.
    EXPECT_EQ(c.ManifestPath(), data + "/DownLoad/desktop/desktop");
}

TEST_F(AssetFolders, EditorModeReadsTheEditorRootEvenWhenTheDownloadFolderExists) {
    AppConfig::Load();
    const AppConfig& c = AppConfig::Get();
    // The download folder is made on purpose, to show that the load mode picks the root and not
    // whether a folder exists.
    std::filesystem::create_directories(c.DownloadRoot());
    EXPECT_EQ(AppConfig::CurrentLoadMode(), 0) << "no asset service yet";
    Service(eng::AssetLoadMode::Editor);
    EXPECT_EQ(AppConfig::CurrentLoadMode(), 0);
    EXPECT_EQ(c.AssetRoot(), assets + "!assets/android");
    // The mode is changed on the running service, and the same settings object then gives the
    // other root, so the root is worked out at each call and not stored.
    eng::AssetManager::Instance()->LoadMode = eng::AssetLoadMode::AssetBundler;
    EXPECT_EQ(AppConfig::CurrentLoadMode(), 1);
    EXPECT_EQ(c.AssetRoot(), data + "/DownLoad/android");
}

TEST_F(AssetFolders, UIAssetPathLowersOnlyTheAppendedPart) {
    AppConfig::Load();
    Service(eng::AssetLoadMode::AssetBundler);
    const AppConfig& c = AppConfig::Get();
    // "DownLoad" keeps its capitals, and so does the temporary folder in front of it. Lowering the
    // whole path would break it on a file system that tells case apart.
    EXPECT_EQ(c.UIAssetPath("HubCanvas"), data + "/DownLoad/android/ui/hubcanvas");
    EXPECT_EQ(c.UIAssetPath("Tips/TopTipUI"), c.AssetRoot() + "/ui/tips/toptipui");
}

}  // namespace
