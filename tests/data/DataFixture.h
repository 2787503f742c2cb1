#pragma once
// Every data test runs against a fresh data folder, a fixed clock, cheap key
// derivation and fresh game data and settings.
#include <gtest/gtest.h>

#include <memory>

#include "data/GameData.h"
#include "data/GameSettings.h"
#include "data/SaveConfig.h"
#include "data/SettingsApplier.h"
#include "engine/core/Log.h"
#include "engine/platform/DateTime.h"
#include "engine/storage/DataFolder.h"
#include "support/TempFolder.h"

class DataFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::DataFolder::SetOverride(dir.path());
        SaveConfig::Reset();
        SaveConfig::Get().KdfIterations = 1;
        SaveConfig::Get().Sync = false;
        clock = std::make_shared<eng::FakeClock>(eng::DateTime(2024, 5, 20, 14, 30, 0), eng::TimeSpan::FromHours(8));
        eng::WallClock::Install(clock);
        GameData::Reset();
        GameSettings::Reset();
        SettingsApplier::Hooks() = {};
        eng::Log::Clear();
    }
    void TearDown() override {
        GameSettings::Reset();
        GameData::Reset();
        SettingsApplier::Hooks() = {};
        eng::WallClock::Install(nullptr);
        eng::DataFolder::SetOverride({});
        SaveConfig::Reset();
    }

    GameData& data() { return GameData::Get(); }
    GameSettings& settings() { return GameSettings::Get(); }

    testing_support::TempFolder dir;
    std::shared_ptr<eng::FakeClock> clock;
};
