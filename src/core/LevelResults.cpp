#include "core/LevelResults.h"

#include <algorithm>

#include "core/GameControl.h"
#include "core/LevelMap.h"
#include "core/LevelRewards.h"
#include "data/GameData.h"
#include "data/GameSettings.h"
#include "data/ItemId.h"
#include "data/SaveLoadManager.h"
#include "economy/Backpack.h"
#include "play/Player.h"

namespace {
SaveLoadManager* Save() { return SaveLoadManager::Instance(); }
}  // namespace

void LevelResults::AddRewardBox(int level) {
    ItemRecord box = ItemRecord::CreateItem(ItemId::LevelRewardPackId(level), 1);
    gc_.backpack().AddToBackpack(box, 1, false);
    if (auto* save = Save()) save->SavePackageItems();
}

void LevelResults::GrantLevelRewards() {
    GameSettings& s = GameSettings::Get();
    const Player* player = GameControl::curPlayer.get();
    LevelRun run;
    run.level = gc_.curMapPage;
    run.simpleMode = GameControl::IsSimpleMode();
    run.isWin = player && player->IsWin;
    run.score = player ? player->Score : 0;
    run.totalScore = gc_.levelTotalScore;
    run.coinBonus = player ? player->CoinBonus : 0;
    run.tutorialAlreadyPaid = (run.simpleMode ? s.SimpleTutorialFinish : s.TutorialFinish) != 0;

    const LevelReward reward = LevelRewards::Compute(run);
    gc_.levelCoins = reward.levelCoins;
    gc_.canGoalCoins = reward.canGoalCoins;
    gc_.rewardItemCount = reward.rewardItemCount;
    if (reward.paysTutorial) {
        (run.simpleMode ? s.SimpleTutorialFinish : s.TutorialFinish) = 1;
        GameSettings::SaveTutorialFinish();
    }
    if (reward.rewardItemCount > 0) AddRewardBox(run.level);
    if (reward.unlockNext) UnlockNextLevel();
    if (reward.levelCoins > 0) gc_.ChangeCoins(reward.coinsPaid);

    if (!gc_.gameCompleteRemoveList.empty()) {
        for (const ItemRecord& item : gc_.gameCompleteRemoveList) gc_.backpack().RemoveFromCarried(item, item.Count, false);
        if (auto* save = Save()) save->SaveSelfItems();
        gc_.gameCompleteRemoveList.clear();
    }
}

void LevelResults::UnlockNextLevel() {
    const bool simple = GameControl::IsSimpleMode();
    const Player* player = GameControl::curPlayer.get();
    if (!simple && !(player && player->IsWin)) return;
    auto& levels = GameData::Get().Levels;
    auto next = levels.find(gc_.curMapPage + 1);
    if (next != levels.end()) {
        int& unlocked = simple ? next->second.SimpleUnlocked : next->second.Unlocked;
        if (unlocked == 0) unlocked = 1;
    }
    if (auto* save = Save()) save->SaveLevelData();
}

void LevelResults::RecordLevelResult(int level, int grade, bool fullyCompleted) {
    auto& levels = GameData::Get().Levels;
    auto it = levels.find(level);
    if (it == levels.end()) return;
    LevelInfo& info = it->second;
    const bool simple = GameControl::IsSimpleMode();
    int& best = simple ? info.SimpleBestGrade : info.BestGrade;
    int& passed = simple ? info.SimplePassed : info.Passed;
    int& clears = simple ? info.SimpleClearCount : info.ClearCount;
    best = std::max(best, grade);
    passed = std::max(passed, fullyCompleted ? 1 : 0);
    ++clears;
    if (auto* save = Save()) save->SaveLevelData();
}
