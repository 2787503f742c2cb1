#pragma once
// Settings of the game's encrypted files. The password defaults to the build
// setting COLAKICK_SAVE_PASSWORD; tests lower the key-derivation cost.
#include <filesystem>
#include <string>

#include "engine/storage/SaveFile.h"

struct SaveConfig {
    std::string Password;
    int KdfIterations = eng::SaveFileOptions::kDefaultKdfIterations;
    bool Sync = true;
    std::string SaveFileName = "SaveData.orv";
    std::string SettingsFileName = "GameSetting.orv";

    SaveConfig();
    static SaveConfig& Get();
    static void Reset();

    eng::SaveFileOptions Options() const;
    std::filesystem::path SavePath() const;
    std::filesystem::path SettingsPath() const;
};
