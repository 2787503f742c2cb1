#include "net/AppConfig.h"

AppConfig& AppConfig::Get() {
    static AppConfig config;
    return config;
}

void AppConfig::Reset() { Get() = AppConfig{}; }
