#include "net/AppConfig.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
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
}
