// Engine overhead per frame: objects with a no-op update, waiting routines, finds.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using namespace eng;

namespace {
// Measures engine costs by filling a fresh World with many objects or routines that do next to
// nothing, so that what remains is the engine's own work. The setup stays outside the timed loops,
// and the item counts turn the totals into a cost per object, routine or child.
struct Noop : Component {
    void Update() override { benchmark::ClobberMemory(); }
};

// Never ends during a run: at 0.001 s a tick, 1,000,000 s would take a billion ticks.
Routine WaitLong() { co_await Wait::Seconds(1e6f); }

struct Waiter : Component {};

void BM_TickObjects(benchmark::State& state) {
    World world;
    for (int i = 0; i < state.range(0); ++i) GameObject::Create("o" + std::to_string(i))->AddComponent<Noop>();
    world.Tick(0.001f);  // run the Starts outside the timing
    for (auto _ : state) world.Tick(0.001f);  // no fixed step at this delta
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // The count divided by the elapsed time and then inverted gives seconds per object: 1,000
    // objects over 100 iterations in 1 ms come to 10 ns.
    state.counters["ns_per_object"] = benchmark::Counter(
        static_cast<double>(state.range(0)) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TickObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_TickWaitingRoutines(benchmark::State& state) {
    World world;
    auto* host = GameObject::Create("host")->AddComponent<Waiter>();
    for (int i = 0; i < 10000; ++i) host->StartRoutine(WaitLong());
    for (auto _ : state) world.Tick(0.001f);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_TickWaitingRoutines)->Unit(benchmark::kMicrosecond);

void BM_FindByName(benchmark::State& state) {
    World world;
    for (int i = 0; i < 10000; ++i) GameObject::Create("object" + std::to_string(i));
    for (auto _ : state) benchmark::DoNotOptimize(GameObject::Find("object9999"));
}
BENCHMARK(BM_FindByName)->Unit(benchmark::kMicrosecond);

// Destroying a parent with many children: linear in the number of children.
void BM_DestroyWideParent(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        // Freeing the old objects and building the new tree are kept out of the time, leaving
        // DestroyNow alone.
        state.PauseTiming();
        world.Tick(0.001f);  // frees the last round's objects
        GameObject* parent = GameObject::Create("parent");
        for (int i = 0; i < state.range(0); ++i) GameObject::Create("child", &parent->transform());
        state.ResumeTiming();
        world.DestroyNow(parent);
    }
    // Counts children, so with a linear cost the items per second stay about level across the
    // three sizes.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DestroyWideParent)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
}  // namespace
