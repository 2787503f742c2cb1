#pragma once
// Level play in a fresh world on the data tests' ground (a throw-away data
// folder, cheap key derivation, fresh game data and settings): every component
// type registered, the save manager and the game controller made as the game
// makes them (without the hub screen), and helpers to build a small level in
// code or load an authored one, and to spawn the player into it.
#include <functional>
#include <memory>
#include <string>

#include "core/GameBoot.h"
#include "core/GameControl.h"
#include "data/DataFixture.h"
#include "data/SaveLoadManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Input.h"
#include "play/Player.h"

class LevelFixture : public DataFixture {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        DataFixture::SetUp();
        eng::Input::Reset();
        world = std::make_unique<eng::World>();
        GameBoot::RegisterComponents();
    }
    void TearDown() override {
        world.reset();  // first, while the data folder is still the test's own
        GameControl::curPlayer = nullptr;
        GameControl::curPlayerObject = nullptr;
        GameControl::curCanObject = nullptr;
        DataFixture::TearDown();
    }

    // The save manager and the controller, started, with the level set; the
    // controller reads as Playing.
    GameControl& MakeController(int level = 1) {
        eng::GameObject* boot = eng::GameObject::Create("Boot");
        eng::GameObject::DontDestroyOnLoad(boot);
        boot->AddComponent<SaveLoadManager>();
        gc = eng::GameObject::Create("GameControl")->AddComponent<GameControl>();
        world->RunFrames(1);
        gc->curMapPage = level;
        gc->currentLevelId = level;
        gc->gameStatue = GameState::Playing;
        SeenEveryLevelGuide();
        return *gc;
    }

    // The level starts show no guide panel that would wait for the player to close it.
    static void SeenEveryLevelGuide() {
        GameSettings::Get().LevelGuide.assign(16, 1);
        GameSettings::Get().SimpleLevelGuide.assign(16, 1);
    }

    void LoadLevel(const std::string& scene) { ASSERT_TRUE(world->scenes().LoadScene(scene)) << scene; }

    // A flat floor of boxes, top at y = 0.
    static eng::GameObject* Floor(eng::Vector3 centre = {0, -0.5f, 20}, eng::Vector3 size = {20, 1, 60}) {
        eng::GameObject* g = eng::GameObject::Create("Floor");
        g->transform().set_position(centre);
        g->AddComponent<eng::BoxCollider>()->set_size(size);
        return g;
    }
    // The route the player and the can follow, in order.
    static void Route(std::initializer_list<eng::Vector3> points) {
        eng::GameObject* root = eng::GameObject::Create("MoveTargetRoot");
        int i = 0;
        for (eng::Vector3 p : points) {
            eng::GameObject* t = eng::GameObject::Create("Target_" + std::to_string(i++), &root->transform());
            t->transform().set_position(p);
        }
    }

    // The player template where the level puts it (its birth point, or at), as the controller spawns it.
    Player& SpawnPlayer(eng::Vector3 at = {}) {
        eng::Quaternion rot;
        if (eng::GameObject* birth = eng::GameObject::Find("PlayerBirthPosition")) {
            at = birth->transform().position();
            rot = birth->transform().rotation();
        }
        eng::GameObject* tpl = world->assets().LoadTemplate("Player");
        if (!tpl) std::abort();
        eng::GameObject* go = eng::GameObject::Instantiate(*tpl, at, rot);
        player = go->GetComponent<Player>();
        GameControl::curPlayerObject = go;
        GameControl::curPlayer = player;
        return *player;
    }
    // In control and running, as at the end of the level start.
    void GiveControl() {
        player->HasControl = true;
        player->IsLevelRunning = true;
    }

    void Run(float seconds) { world->RunFor(seconds, kFrame); }
    bool RunUntil(const std::function<bool()>& pred, float seconds) { return world->RunUntil(pred, seconds, kFrame); }

    std::unique_ptr<eng::World> world;
    GameControl* gc = nullptr;
    Player* player = nullptr;
};
