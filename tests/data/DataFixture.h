#pragma once
// Every data test runs against a fresh data folder, a fixed clock, cheap key
// derivation and fresh game data and settings.
#include <gtest/gtest.h>

#include "data/GameData.h"
#include "data/GameSettings.h"
#include "data/SaveAlert.h"
#include "data/SaveConfig.h"
#include "data/SettingsApplier.h"
#include "engine/core/Log.h"
#include "engine/platform/WallClock.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileIO.h"
#include "support/TempFolder.h"

class DataFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::DataFolder::SetOverride(dir.path());
        SaveConfig::Reset();
        SaveConfig::Get().KdfIterations = 1;
        SaveConfig::Get().Sync = false;
        SetLocalNow(eng::DateTime(2024, 5, 20, 14, 30, 0));
        GameData::Reset();
        GameSettings::Reset();
        SettingsApplier::Hooks() = {};
        SaveAlert::Reset();
        eng::Log::Clear();
    }
    void TearDown() override {
        eng::FileIO::SimulateWriteFailure(0);
        SaveAlert::Reset();
        GameSettings::Reset();
        GameData::Reset();
        SettingsApplier::Hooks() = {};
        eng::WallClock::ClearFake();
        eng::DataFolder::SetOverride({});
        SaveConfig::Reset();
    }

    GameData& data() { return GameData::Get(); }
    GameSettings& settings() { return GameSettings::Get(); }

    // The clock stands at this local time in a zone of UTC+8.
    static void SetLocalNow(eng::DateTime local) {
        eng::WallClock::SetFake(local - eng::TimeSpan::FromHours(8), 8 * 60);
    }

    testing_support::TempFolder dir;
};
