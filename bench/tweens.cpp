// One frame of the world with 1,000 running tweens; the goal is at most 0.1 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

using namespace eng;

// Starts 250 tweens of each of four kinds on separate objects and times one world tick with all of
// them active. They loop with -1, so none finishes and the load stays the same in every iteration.
static void BM_ThousandRunningTweens(benchmark::State& state) {
    World world;
    for (int i = 0; i < 1000; ++i) {
        GameObject* go = GameObject::Create("T" + std::to_string(i));
        Transform& t = go->transform();
        switch (i % 4) {
            case 0: Tweens::LocalMove(t, {1, 2, 3}, 2).SetLoops(-1, LoopType::Yoyo); break;
            case 1: Tweens::Scale(t, 2, 1.5f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBack); break;
            case 2: Tweens::PunchScale(t, {0.3f, 0.3f, 0.3f}, 0.7f, 3, 1).SetLoops(-1); break;
            default: Tweens::LocalRotate(t, Vector3{0, 0, 180}, 1).SetLoops(-1).SetUnscaled(); break;
        }
    }
    // The first tick after creation is left out of the timing.
    world.Tick(1.0f / 60);
    for (auto _ : state) world.Tick(1.0f / 60);
    state.counters["tweens"] = static_cast<double>(Tweens::AliveCount());
}
BENCHMARK(BM_ThousandRunningTweens)->Unit(benchmark::kMicrosecond);
