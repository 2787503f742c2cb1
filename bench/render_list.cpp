// The per-frame work of drawing that needs no graphics: gathering a level-sized
// scene (the benchmark scene the frontend measures its frame rate with) into a
// draw list, blob shadows included.
#include <benchmark/benchmark.h>

#include "engine/assets/Assets.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/RenderList.h"

using namespace eng;

namespace {
void BM_GatherLevelScene(benchmark::State& state) {
    World world;
    if (!world.scenes().LoadScene("FrontendBench")) {
        state.SkipWithError("the scene FrontendBench is missing");
        return;
    }
    MeshLibrary meshes;
    RenderList list;
    list.Gather(meshes, world.assets().root());
    for (auto _ : state) {
        list.Gather(meshes, world.assets().root());
        benchmark::DoNotOptimize(list.items.data());
    }
    state.counters["renderers"] = static_cast<double>(list.items.size());
    state.counters["shadows"] = static_cast<double>(list.shadows.size());
}
BENCHMARK(BM_GatherLevelScene)->Unit(benchmark::kMicrosecond);
}  // namespace
