// A 60 s run of a level, headless: the player starts the level, kicks the can
// along the route, jumps the gaps and rides the carriers (levels 4 to 6), at
// 60 frames a second (goal: the 60 s in at most 0.3 s, 200 times real time).
#include <benchmark/benchmark.h>

#include "../tests/support/LevelScript.h"
#include "core/GameBoot.h"
#include "core/GameControl.h"
#include "engine/assets/Assets.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "play/Player.h"

namespace {
constexpr float kFrame = 1.0f / 60;
constexpr int kFrames = 60 * 60;

void BM_LevelRun(benchmark::State& state) {
    const std::string scene = "Map_" + std::to_string(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        {
            eng::World world;
            GameBoot::RegisterComponents();
            eng::Log::Clear();
            if (!world.scenes().LoadScene(scene)) {
                state.SkipWithError("the level does not load");
                return;
            }
            eng::GameObject* birth = eng::GameObject::Find("PlayerBirthPosition");
            eng::GameObject* tpl = world.assets().LoadTemplate("Player");
            eng::GameObject* go =
                eng::GameObject::Instantiate(*tpl, birth->transform().position(), birth->transform().rotation());
            Player* player = go->GetComponent<Player>();
            GameControl::curPlayerObject = go;
            GameControl::curPlayer = player;
            player->StartLevelStart();
            testsupport::LevelScript script;
            state.ResumeTiming();
            for (int f = 0; f < kFrames; ++f) {
                world.Tick(kFrame);
                script.Step();
            }
            if (!player->IsWin) state.SkipWithError("the scripted run did not win");
            state.PauseTiming();
            GameControl::curPlayer = nullptr;
            GameControl::curPlayerObject = nullptr;
            GameControl::curCanObject = nullptr;
        }
        state.ResumeTiming();
    }
    state.SetLabel(scene);
}
}  // namespace

BENCHMARK(BM_LevelRun)->Arg(1)->Arg(3)->Arg(4)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);
