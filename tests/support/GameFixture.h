#pragma once
// The whole game, headless, in a fresh world, on the data tests' ground (a
// throw-away data folder, cheap key derivation without fsync, a fixed clock in
// a UTC+8 zone) with the null platform services. Boot() starts the game as the
// binary does.
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "data/DataFixture.h"
#include "core/GameBoot.h"
#include "core/GameControl.h"
#include "core/StartupSequence.h"
#include "data/GameData.h"
#include "economy/Backpack.h"
#include "data/GameSettings.h"
#include "data/SaveConfig.h"
#include "data/SaveLoadManager.h"
#include "data/SettingsApplier.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WallClock.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "play/Player.h"
#include "ui/UIManager.h"

class GameFixture : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        eng::Platform::ResetToNull();
    }
    void TearDown() override {
        world.reset();  // first, while the data folder still points at the test's own
        eng::Platform::ResetToNull();
        DataFixture::TearDown();
    }

    // Starts the game and runs until the start-up is over and message boxes can show.
    void Boot() {
        ASSERT_TRUE(GameBoot::Boot());
        ASSERT_TRUE(world->RunUntil(
            [] {
                auto* ui = UIManager::Instance();
                return ui && ui->IsTipsReady() && GameControl::Instance();
            },
            2));
        world->RunFrames(2);
    }

    GameControl& gc() { return *GameControl::Instance(); }
    UIManager& ui() { return *UIManager::Instance(); }
    Player* player() { return GameControl::curPlayer.get(); }
    CharacterInfo& character() { return *GameData::Get().CurrentCharacter(); }

    void Run(float seconds) { world->RunFor(seconds); }
    bool RunUntil(const std::function<bool()>& pred, float seconds = 5) { return world->RunUntil(pred, seconds); }

    // A click as the player makes it, then a few frames for the interface to answer.
    ::testing::AssertionResult Click(const std::string& path, float settle = 0.6f) {
        if (!eng::UiDriver::Click(path)) return ::testing::AssertionFailure() << "cannot click " << path;
        Run(settle);
        return ::testing::AssertionSuccess();
    }

    static bool Active(const std::string& name) {
        eng::GameObject* go = eng::GameObject::Find(name);
        return go && go->activeInHierarchy();
    }
    static std::string TextOf(const UiRef<eng::Text>& ref) {
        const eng::Text* t = ref.get();
        return t ? t->plainText() : std::string("<missing>");
    }
    // The text of the message box now shown, or empty.
    static std::string TipsText() {
        std::string shown;
        for (auto* t : eng::GameObject::FindObjectsOfType<eng::Text>()) {
            const eng::Transform* parent = t->transform().parent();
            if (t->gameObject().name() == "Content" && parent && parent->gameObject().name() == "Viewport")
                shown = t->plainText();
        }
        return shown;
    }
    // The save file as a restarted game would read it.
    static eng::SaveFile FileOnDisk() { return eng::SaveFile(SaveConfig::Get().SavePath(), SaveConfig::Get().Options()); }

    // A cola carried into the levels, as the backpack panel would put it there.
    void CarryCola(int count = 3) {
        gc().backpack().AddToCarriedById(1101000, count);
        SaveLoadManager::Instance()->SaveSelfItems();
        SaveLoadManager::Instance()->SavePlayerData();
    }
    // From the hub: the map, past the first-time prompt, to the level's page, and in.
    // The player has been through the practice course, so closing the prompt does not start it,
    // and has seen the level guides, so no guide panel waits to be closed.
    void EnterLevelFromMap(int level) {
        GameSettings::Get().FirstGuide.BabySceneDone = 1;
        GameSettings::Get().LevelGuide.assign(16, 1);
        GameSettings::Get().SimpleLevelGuide.assign(16, 1);
        ASSERT_TRUE(Click("StartGameBtn"));
        if (Active("FirstTipsBtn")) {
            ASSERT_TRUE(Click("FirstTipsBtn", 0.1f));
        }
        for (int i = 0; i < 16 && gc().curMapPage != level; ++i) ASSERT_TRUE(Click("MapRightBtn", 0.05f));
        ASSERT_EQ(gc().curMapPage, level);
        ASSERT_TRUE(Click("MapImage", 0.1f));
    }
    // Waits until the scene is the active one and its load has let go of the blocker.
    bool WaitForScene(const std::string& name) {
        return RunUntil(
            [name] { return eng::World::Current().scenes().activeSceneName() == name && !UIManager::IsTouchBlocked(); },
            4);
    }
    // Waits until a level has loaded, its loading screen is gone and its player has control.
    bool WaitForControl() {
        return RunUntil(
            [this] {
                return gc().gameStatue == GameState::Playing && !ui().IsLoading() && !UIManager::IsTouchBlocked() &&
                       player() && player()->HasControl;
            },
            15);  // the level start's drink intro and the can come first
    }

    // A fresh game in the level with a carried cola, the player in control.
    void BootIntoLevel(int level) {
        Boot();
        CarryCola();
        EnterLevelFromMap(level);
        ASSERT_TRUE(WaitForControl());
    }

    // Closes the game and starts it again, as a new process on the same data folder would.
    void Restart() {
        world.reset();
        GameData::Reset();
        GameSettings::Reset();
        SettingsApplier::Hooks() = {};
        world = std::make_unique<eng::World>();
        Boot();
    }

    std::unique_ptr<eng::World> world = std::make_unique<eng::World>();
};
