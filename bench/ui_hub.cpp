// Making the hub canvas: its 872 objects copied from the template, and the
// panel manager finding every named one when it wakes.
#include <benchmark/benchmark.h>

#include "data/DataComponents.h"
#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "play/PlayComponents.h"
#include "ui/InterfaceComponents.h"
#include "ui/UIManager.h"

namespace {
eng::GameObject* HubTemplate(eng::World& world) {
    RegisterDataComponents();
    RegisterPlayComponents();
    RegisterInterfaceComponents();
    return world.assets().LoadTemplate("UI/HubCanvas");
}
}  // namespace

static void BM_MakeHubCanvas(benchmark::State& state) {
    eng::World world;
    eng::GameObject* tpl = HubTemplate(world);
    if (!tpl) {
        state.SkipWithError("no hub canvas");
        return;
    }
    for (auto _ : state) {
        eng::GameObject* canvas = eng::GameObject::Instantiate(*tpl);
        benchmark::DoNotOptimize(UIManager::Instance());
        eng::GameObject::DestroyImmediate(canvas);
    }
}
BENCHMARK(BM_MakeHubCanvas)->Unit(benchmark::kMillisecond);
