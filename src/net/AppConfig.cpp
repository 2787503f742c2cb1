#include "net/AppConfig.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"

#ifndef COLAKICK_SERVER_ADDRESS
#define COLAKICK_SERVER_ADDRESS ""
#endif
#ifndef COLAKICK_SERVER_PORT
#define COLAKICK_SERVER_PORT "5055"
#endif

AppConfig::AppConfig() : ServerAddress(COLAKICK_SERVER_ADDRESS), ServerPort(std::string(":") + COLAKICK_SERVER_PORT) {}

AppConfig& AppConfig::Get() {
    static AppConfig config;
    return config;
}

void AppConfig::Reset() { Get() = AppConfig{}; }

void AppConfig::Load(const std::filesystem::path& path) {
    Reset();
    const std::filesystem::path file = path.empty() ? eng::DataFolder::Path() / "AppConfig.json" : path;
    std::ifstream in(file);
    if (!in) return;
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        eng::Log::Warning("AppConfig: " + file.string() + " is not a JSON object; the defaults stay");
        return;
    }
    AppConfig& c = Get();
    const std::pair<const char*, std::string*> fields[] = {
        {"PlayerGroupNumber", &c.PlayerGroupNumber}, {"SponsorPageUrl", &c.SponsorPageUrl},
        {"StorePageUrl", &c.StorePageUrl},           {"StoreTopicUrl", &c.StoreTopicUrl},
        {"VideoPageUrl", &c.VideoPageUrl},           {"ServerAddress", &c.ServerAddress},
        {"ServerPort", &c.ServerPort},       {"ServerAppName", &c.ServerAppName},
        {"RsaPrivateKeyFile", &c.RsaPrivateKeyFile}, {"TimeServiceUrl", &c.TimeServiceUrl},
        {"Platform", &c.Platform},
    };
    for (const auto& [name, field] : fields) {
        auto it = j.find(name);
        if (it == j.end()) continue;
        if (!it->is_string()) {
            eng::Log::Warning(std::string("AppConfig: ") + name + " is not a text; its default stays");
            continue;
        }
        *field = it->get<std::string>();
    }
    // The port is appended to the address, so it carries its colon.
    if (!c.ServerPort.empty() && c.ServerPort.front() != ':') c.ServerPort.insert(0, ":");
    // The platform names a folder inside the download folder, so it must be one plain name.
    if (!eng::Assets::SafeKey(c.Platform) || c.Platform.find('/') != std::string::npos) {
        eng::Log::Warning("AppConfig: Platform '" + c.Platform + "' is not a single folder name; its default stays");
        c.Platform = AppConfig{}.Platform;
    }
}

namespace {

// The read-only folder of the installed game: the asset folder the world reads from.
std::string ApplicationDataFolder() {
    return (eng::World::HasCurrent() ? eng::World::Current().assets().root() : eng::Assets::DefaultRoot()).string();
}

std::string PersistentDataFolder() { return eng::DataFolder::Path().string(); }

}  // namespace

std::string AppConfig::EditorAssetRoot() const { return ApplicationDataFolder() + "!assets"; }

std::string AppConfig::EditorPlatformRoot() const { return EditorAssetRoot() + "/" + Platform; }

std::string AppConfig::DownloadRoot() const { return PersistentDataFolder() + "/DownLoad/" + Platform; }

std::string AppConfig::ManifestPath() const { return DownloadRoot() + "/" + Platform; }

int AppConfig::CurrentLoadMode() {
    const eng::AssetManager* service = eng::AssetManager::Instance();
    return static_cast<int>(service ? service->LoadMode : eng::AssetLoadMode::Editor);
}

std::string AppConfig::AssetRoot() const { return CurrentLoadMode() != 0 ? DownloadRoot() : EditorPlatformRoot(); }

std::string AppConfig::UIAssetPath(const std::string& name) const {
    std::string appended = "/UI/" + name;
    std::transform(appended.begin(), appended.end(), appended.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return AssetRoot() + appended;
}
