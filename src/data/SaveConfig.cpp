/*
 * Keeps one shared settings object and derives the file options and full paths from it on each
 * call, so a change reaches only those who ask afterwards.
 */
#include "data/SaveConfig.h"

#include "engine/storage/DataFolder.h"

SaveConfig::SaveConfig() : Password(COLAKICK_SAVE_PASSWORD) {}

SaveConfig& SaveConfig::Get() {
    static SaveConfig config;
    return config;
}

// Assigns in place, so references from Get() stay valid.
void SaveConfig::Reset() { Get() = SaveConfig{}; }

eng::SaveFileOptions SaveConfig::Options() const {
    eng::SaveFileOptions o;
    o.password = Password;
    o.kdfIterations = KdfIterations;
    o.sync = Sync;
    return o;
}

std::filesystem::path SaveConfig::SavePath() const { return eng::DataFolder::Path() / SaveFileName; }

std::filesystem::path SaveConfig::SettingsPath() const { return eng::DataFolder::Path() / SettingsFileName; }
