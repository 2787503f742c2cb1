#include "core/ResultPanel.h"

#include <cstdio>

#include "core/GameControl.h"
#include "core/LevelMap.h"
#include "core/LevelResults.h"
#include "core/LevelRewards.h"
#include "core/PauseControl.h"
#include "core/UiChild.h"
#include "data/GameData.h"
#include "data/GameSettings.h"
#include "data/TextColors.h"
#include "economy/AnalyticsManager.h"
#include "engine/ui/Button.h"
#include "play/Player.h"
#include "ui/ButtonActiveDelay.h"
#include "ui/UIManager.h"

namespace {

const eng::Color kWhite{1, 1, 1, 1};

std::string Colored(const std::string& text, eng::Color c) { return TextColors::ColorText(text, c); }

std::string Seconds(float seconds) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f秒", seconds);
    return buffer;
}

}  // namespace

void ResultPanel::CheckPerfectTasks(int level) {
    gc_.CheckTasks(25);
    const AchievementInfo* task = Achievements::Find(GameSettings::Get().TaskData, 8);
    if (!task || task->Completed != 0) return;
    for (const auto& [id, info] : GameData::Get().Levels) {
        if (id == 0 || id == LevelInfo::MaxLevelIndex || id == level) continue;
        if (info.BestGrade != 2) return;
    }
    gc_.CheckTasks(8);
}

void ResultPanel::ShowGameResult(bool completed) {
    UIManager* ui = UIManager::Instance();
    const TextColors& colors = TextColors::Get();
    const Player* player = GameControl::curPlayer.get();
    const bool simple = GameControl::IsSimpleMode();
    const bool isWin = player && player->IsWin;
    const int score = player ? player->Score : 0;
    const double coinBonus = player ? player->CoinBonus : 0;
    const int level = gc_.curMapPage;
    const bool fully = completed && (simple || isWin);
    const std::string eventName = AnalyticsManager::LevelEventName(level);
    AnalyticsManager& analytics = *AnalyticsManager::Instance();

    eng::GameObject* panel = ui ? ui->GameResultPanel.gameObject() : nullptr;
    auto setText = [](const UiRef<eng::Text>& ref, std::string text) { ref.SetText(std::move(text)); };

    const char* title = fully ? "完成" : completed ? "未完成" : "失败";
    UiChild::SetText(panel, "TitleImage/ResultTitle", title);
    if (ui) ui->GamePassVideoBtn.SetActive(!fully);
    if (!completed) analytics.SendLevelFailEvent(eventName, simple);
    else if (fully) analytics.SendLevelFinishEvent(eventName, simple);
    else analytics.SendLevelNotFinishEvent(eventName);

    int grade = 0;
    if (ui) {
        setText(ui->GameTimeResult, Seconds(gc_.levelEndTime - gc_.levelStartTime));
        ui->GameTimeEva.SetActive(false);
        setText(ui->ScoreResult, std::to_string(score));
        setText(ui->AllScoreResult, std::to_string(gc_.levelTotalScore));
        setText(ui->ScoreEva, "");
    }
    if (fully) {
        grade = LevelRewards::Grade(score, gc_.levelTotalScore);
        if (grade == 2) CheckPerfectTasks(level);
        if (ui) {
            setText(ui->ScoreEva, grade == 2 ? Colored("完美！", colors.Yellow)
                                  : grade == 1 ? Colored("优秀！", colors.Green)
                                               : std::string());
            if (simple) {
                setText(ui->CanWinResult, "无");
                setText(ui->CanWinEva, "");
            } else {
                setText(ui->CanWinResult, Colored("到达终点", colors.Green));
                setText(ui->CanWinEva, level != 0 ? "+" + std::to_string(gc_.canGoalCoins) + "金币" : "");
            }
            const bool reward = gc_.rewardItemCount >= 1;
            UiChild::SetActive(panel, "RewardItem", reward);
            if (reward) setText(ui->RewardResult, "+" + std::to_string(gc_.rewardItemCount));
        }
    } else if (completed && ui) {
        setText(ui->CanWinResult, Colored("未到终点", colors.Red));
        setText(ui->CanWinEva, "");
        UiChild::SetActive(panel, "RewardItem", false);
    }
    if (ui) {
        if (completed) {
            UiChild::SetActive(panel, "CoinItem", true);
            setText(ui->CoinResult, "+" + std::to_string(LevelRewards::WithBonus(gc_.levelCoins, coinBonus)));
            setText(ui->CoinEva,
                    coinBonus > 0 ? std::to_string(LevelRewards::WithBonus(100, coinBonus)) + "%" : std::string());
        } else {
            setText(ui->CanWinResult, Colored(isWin ? "未完成" : "未到终点", colors.Red));
            setText(ui->CanWinEva, "");
            setText(ui->CoinResult, "0");
            setText(ui->CoinEva, "");
            UiChild::SetActive(panel, "RewardItem", false);
        }
        ui->ShowPanel(panel, true, {}, eng::Ease::OutBack, 0.4f);

        const bool nextOpen = fully && GameData::Get().Levels.count(level + 1) && !LevelMap::IsLockedInMode(level + 1);
        ui->ResultNextBtn.Do([nextOpen](eng::Button& b) {
            b.set_interactable(nextOpen);
            if (auto* delay = b.GetComponent<ButtonActiveDelay>(); delay && !nextOpen) delay->KeepDisabled();
        });
    }
    if (completed) gc_.results().RecordLevelResult(level, grade, fully);
    if (ui) {
        ui->CoinMultiplyAds.SetActive(level > 0 && completed && gc_.levelCoins > 0);
        ui->ReturnCokeAds.SetActive(level > 0 && !completed);
    }
    // Hit much more often than it hit the can: the first-time help shows again.
    if (gc_.PlayerHitCount > 4 && gc_.PlayerHitCount >= gc_.KickHitCount + gc_.CokeCanHitCount) {
        GameSettings::Get().FirstGuide.FirstTipsShown = 0;
        GameSettings::SaveFirstGuide();
    }
    gc_.SetTouchControls(false);
}
