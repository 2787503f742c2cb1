// Speed of the save file with a 1,000-entry backpack: one key, a whole load,
// a new game. The key-derivation cost is measured on its own, since a file
// derives its key once.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "data/GameData.h"
#include "data/GameSettings.h"
#include "data/SaveConfig.h"
#include "data/SaveLoadManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveCipher.h"

namespace {

// Times the save manager's calls against a real file in a temporary folder. SaveBench starts a new
// game, fills the backpack and saves it, so the timed calls work on a file that already holds the
// large backpack. Its sync argument decides whether the writes are flushed to disk. The data
// folder, SaveConfig and GameData are global, so one SaveBench must be gone before the next is
// made.
class SaveBench {
public:
    explicit SaveBench(bool sync) {
        folder_ = std::filesystem::temp_directory_path() / ("colakick-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        eng::DataFolder::SetOverride(folder_);
        SaveConfig::Reset();
        // Set before the manager exists, so that its first write in NewGame already follows the
        // setting.
        SaveConfig::Get().Sync = sync;
        GameData::Reset();
        manager_ = eng::GameObject::Create("SaveLoadManager")->AddComponent<SaveLoadManager>();
        manager_->NewGame();
        auto& backpack = GameData::Get().PackageItems;
        for (int i = 0; backpack.size() < 1000; ++i)
            backpack.push_back(ItemRecord::CreateItem(i % 2 ? 1000000 + i : 3100001 + i % 9, i + 1));
        // Puts the filled backpack into the file; until here it is only in memory, and BM_LoadAll
        // needs it on disk.
        manager_->SavePackageItems();
    }
    ~SaveBench() {
        // The manager goes first, while its folder and the global data are still in place.
        eng::GameObject::DestroyImmediate(&manager_->gameObject());
        eng::DataFolder::SetOverride({});
        SaveConfig::Reset();
        GameData::Reset();
        std::filesystem::remove_all(folder_);
    }
    SaveLoadManager& manager() { return *manager_; }

private:
    // Being a member, the world exists before the constructor body creates the manager's object in
    // it.
    eng::World world_;
    std::filesystem::path folder_;
    SaveLoadManager* manager_ = nullptr;
};

void BM_SaveOneKey(benchmark::State& state) {
    SaveBench bench(/*sync=*/false);
    for (auto _ : state) benchmark::DoNotOptimize(bench.manager().SavePlayerData());
}
BENCHMARK(BM_SaveOneKey)->Unit(benchmark::kMicrosecond);

void BM_SaveBackpackKey(benchmark::State& state) {
    SaveBench bench(false);
    for (auto _ : state) benchmark::DoNotOptimize(bench.manager().SavePackageItems());
}
BENCHMARK(BM_SaveBackpackKey)->Unit(benchmark::kMicrosecond);

// The same write with both flushes to disk: the difference to BM_SaveOneKey is the fsync time.
void BM_SaveOneKeyWithFsync(benchmark::State& state) {
    SaveBench bench(true);
    for (auto _ : state) benchmark::DoNotOptimize(bench.manager().SavePlayerData());
}
BENCHMARK(BM_SaveOneKeyWithFsync)->Unit(benchmark::kMicrosecond);

void BM_LoadAll(benchmark::State& state) {
    SaveBench bench(false);
    for (auto _ : state) {
        // Reload is inside the timed loop, so its cost is part of the figure along with LoadAll.
        bench.manager().File().Reload();
        bench.manager().LoadAll();
    }
    state.counters["backpack"] = static_cast<double>(GameData::Get().PackageItems.size());
}
BENCHMARK(BM_LoadAll)->Unit(benchmark::kMicrosecond);

void BM_NewGame(benchmark::State& state) {
    // Sync is on here, so unlike BM_SaveOneKey the result includes the flushes.
    SaveBench bench(true);
    for (auto _ : state) bench.manager().NewGame();
}
BENCHMARK(BM_NewGame)->Unit(benchmark::kMillisecond);

void BM_DeriveKeyOncePerFile(benchmark::State& state) {
    eng::SaveCipher::Salt salt{};
    for (auto _ : state)
        benchmark::DoNotOptimize(
            eng::SaveCipher::DeriveKey("qopr7742", salt, eng::SaveFileOptions::kDefaultKdfIterations));
}
BENCHMARK(BM_DeriveKeyOncePerFile)->Unit(benchmark::kMillisecond);

}  // namespace
