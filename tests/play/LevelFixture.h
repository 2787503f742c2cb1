#pragma once
// Level play in a fresh world, headless: a fresh data folder, the components
// registered, the save manager and the game controller made as the game makes
// them, and helpers to load a level and spawn the player into it.
#include <gtest/gtest.h>

#include <string>

#include "core/GameBoot.h"
#include "core/GameControl.h"
#include "data/GameData.h"
#include "data/GameSettings.h"
#include "data/SaveConfig.h"
#include "data/SaveLoadManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/storage/DataFolder.h"
#include "play/Player.h"
#include "support/TempFolder.h"

class LevelFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    LevelFixture() {
        eng::DataFolder::SetOverride(dir.path());
        SaveConfig::Reset();
        SaveConfig::Get().KdfIterations = 1;
        SaveConfig::Get().Sync = false;
        GameData::Reset();
        GameSettings::Reset();
        eng::Log::Clear();
        eng::Input::Reset();
        GameBoot::RegisterComponents();
    }
    ~LevelFixture() override {
        GameControl::curPlayer = nullptr;
        GameControl::curPlayerObject = nullptr;
        GameControl::curCanObject = nullptr;
        GameData::Reset();
        GameSettings::Reset();
        eng::DataFolder::SetOverride({});
        SaveConfig::Reset();
    }

    // The save manager and the controller, started; the controller is set to play level.
    GameControl& MakeController(int level = 1) {
        eng::GameObject* boot = eng::GameObject::Create("Boot");
        eng::GameObject::DontDestroyOnLoad(boot);
        boot->AddComponent<SaveLoadManager>();
        gc = eng::GameObject::Create("GameControl")->AddComponent<GameControl>();
        world.RunFrames(1);
        gc->curMapPage = level;
        gc->currentLevelId = level;
        return *gc;
    }

    void LoadLevel(const std::string& scene) {
        ASSERT_TRUE(world.scenes().LoadScene(scene)) << scene;
        if (gc) gc->gameStatue = GameState::Playing;
    }

    // The player template at the level's birth point, as the controller spawns it.
    Player& SpawnPlayer() {
        eng::GameObject* birth = eng::GameObject::Find("PlayerBirthPosition");
        eng::GameObject* tpl = world.assets().LoadTemplate("Player");
        EXPECT_TRUE(birth && tpl);
        if (!birth || !tpl) std::abort();
        eng::GameObject* go =
            eng::GameObject::Instantiate(*tpl, birth->transform().position(), birth->transform().rotation());
        player = go->GetComponent<Player>();
        GameControl::curPlayerObject = go;
        GameControl::curPlayer = player;
        return *player;
    }

    void Run(float seconds) { world.RunFor(seconds, kFrame); }
    bool RunUntil(const std::function<bool()>& pred, float seconds) { return world.RunUntil(pred, seconds, kFrame); }

    testing_support::TempFolder dir;
    eng::World world;
    GameControl* gc = nullptr;
    Player* player = nullptr;
};
