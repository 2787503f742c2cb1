// The backpack panel with 1,000 entries, in the booted game, headless: opening
// it, turning a page and sorting (goal: each at most 2 ms). The saves run
// without fsync, as the sizes of what they write are what the panel adds.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "core/GameBoot.h"
#include "core/GameControl.h"
#include "data/GameData.h"
#include "data/GameSettings.h"
#include "data/SaveConfig.h"
#include "economy/BackpackPanel.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "ui/UIManager.h"

namespace {

// Boots the whole game into a temporary save folder, fills the backpack to 1,000 entries, then
// times single calls on its panel. PanelBench does the setup in its constructor and undoes it in
// its destructor, so each benchmark function starts from a fresh boot and the timed loop holds
// only the panel's work. The data folder, SaveConfig, GameData and GameSettings are global, so two
// PanelBench objects must not live at once.
class PanelBench {
public:
    PanelBench() {
        folder_ = std::filesystem::temp_directory_path() / ("colakick-bench-pack-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        // Has to come before Boot, so that the game reads and writes its saves in this folder.
        eng::DataFolder::SetOverride(folder_);
        SaveConfig::Reset();
        SaveConfig::Get().Sync = false;
        GameData::Reset();
        GameSettings::Reset();
        world_ = std::make_unique<eng::World>();
        ok_ = GameBoot::Boot() && world_->RunUntil([] { return GameControl::Instance() && UIManager::Instance(); }, 3);
        world_->RunFrames(3);
        GameSettings::Get().FirstGuide.MoodTipsShown = 1;
        auto& backpack = GameData::Get().PackageItems;
        // The loop stops on the size, so entries already there after booting count towards the
        // 1,000. i = 0, 1, 2 give the ids 3100001, 1000001, 3100003.
        for (int i = 0; backpack.size() < 1000; ++i)
            backpack.push_back(ItemRecord::CreateItem(i % 2 ? 1000000 + i : 3100001 + i % 9, i + 1));
    }
    ~PanelBench() {
        world_.reset();
        eng::DataFolder::SetOverride({});
        SaveConfig::Reset();
        GameData::Reset();
        GameSettings::Reset();
        std::filesystem::remove_all(folder_);
    }
    bool ok() const { return ok_; }
    // Call only once ok() is true, as it goes through GameControl::Instance().
    BackpackPanel& panel() { return GameControl::Instance()->backpackPanel(); }

private:
    std::filesystem::path folder_;
    std::unique_ptr<eng::World> world_;
    bool ok_ = false;
};

void BM_OpenBackpack(benchmark::State& state) {
    PanelBench bench;
    if (!bench.ok()) return state.SkipWithError("the game did not boot");
    for (auto _ : state) bench.panel().Open();
}

void BM_TurnBackpackPage(benchmark::State& state) {
    PanelBench bench;
    if (!bench.ok()) return state.SkipWithError("the game did not boot");
    bench.panel().Open();
    for (auto _ : state) {
        bench.panel().NextPage();
        // Keeps the page below 50 between iterations, however many there are: 49 turns to 50,
        // which becomes 1.
        if (bench.panel().backpackPage >= 50) bench.panel().backpackPage = 1;
    }
}

void BM_SortBackpack(benchmark::State& state) {
    PanelBench bench;
    if (!bench.ok()) return state.SkipWithError("the game did not boot");
    bench.panel().Open();
    for (auto _ : state) bench.panel().Sort();
}

}  // namespace

BENCHMARK(BM_OpenBackpack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurnBackpackPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortBackpack)->Unit(benchmark::kMillisecond);
