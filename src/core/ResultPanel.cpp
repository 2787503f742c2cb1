/*
 * Works out how a run ended, shows it on the result panel and records it; it also fades in the
 * story's end panel. ShowGameResult gathers the player's and controller's values into one Run,
 * then passes that to analytics, the perfect-grade tasks, the panel and the level records, in that
 * order. FillPanel turns the Run and the controller's counters into texts and visible items. The
 * end panel and its close button appear through two separate calls that share FadeIn.
 */
#include "core/ResultPanel.h"

#include <cstdio>

#include "core/GameControl.h"
#include "core/LevelMap.h"
#include "core/LevelResults.h"
#include "core/LevelRewards.h"
#include "core/PauseControl.h"
#include "ui/ChildParts.h"
#include "data/GameData.h"
#include "data/GameSettings.h"
#include "data/TextColors.h"
#include "economy/AnalyticsManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "play/Dialogue.h"
#include "play/Player.h"
#include "ui/ButtonActiveDelay.h"
#include "ui/UIManager.h"

namespace {

std::string Colored(const std::string& text, eng::Color c) { return TextColors::ColorText(text, c); }

// One decimal: 83.46 gives "83.5秒".
std::string Seconds(float seconds) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f秒", seconds);
    return buffer;
}

// From transparent to opaque over two seconds.
void FadeIn(eng::CanvasGroup& group) {
    group.set_alpha(0);
    // The callbacks run over later frames, so they test the reference each time. Once the group is
    // gone the getter answers 1, the end value, and the setter does nothing.
    eng::Ref<eng::CanvasGroup> ref = &group;
    eng::Tweens::To(
        &group, [ref] { return ref ? ref->alpha() : 1.0f; },
        [ref](float a) {
            if (ref) ref->set_alpha(a);
        },
        1.0f, 2.0f);
}

}  // namespace

void ResultPanel::CheckPerfectTasks(int level) {
    gc_.CheckTasks(25);
    const AchievementInfo* task = Achievements::Find(GameSettings::Get().TaskData, 8);
    // Nothing is left to check when task 8 is missing or already completed.
    if (!task || task->Completed != 0) return;
    for (const auto& [id, info] : GameData::Get().Levels) {
        // The level just played is skipped because its BestGrade can still be the old one:
        // ShowGameResult records the result after this check. Its grade of 2 is already known from
        // the caller.
        if (id == 0 || id == LevelInfo::MaxLevelIndex || id == level) continue;
        // One other level below grade 2 is enough to leave without touching task 8.
        if (info.BestGrade != 2) return;
    }
    gc_.CheckTasks(8);
}

void ResultPanel::ShowGameResult(bool completed) {
    const Player* player = GameControl::curPlayer.get();
    Run run;
    run.level = gc_.curMapPage;
    run.simple = GameControl::IsSimpleMode();
    run.completed = completed;
    run.isWin = player && player->IsWin;
    // Simple mode needs only the goal; otherwise IsWin must be set too. With completed true,
    // simple false and isWin false the run counts as completed but not fully, and its grade stays
    // 0.
    run.fully = completed && (run.simple || run.isWin);
    run.score = player ? player->Score : 0;
    run.coinBonus = player ? player->CoinBonus : 0;
    if (run.fully) run.grade = LevelRewards::Grade(run.score, gc_.levelTotalScore);

    AnalyticsManager& analytics = *AnalyticsManager::Instance();
    const std::string eventName = AnalyticsManager::LevelEventName(run.level);
    // Three outcomes, tested in this order: failed, fully completed, and completed without the
    // full condition. The last event carries no mode, since in simple mode a completed run is
    // always fully completed.
    if (!completed) analytics.SendLevelFailEvent(eventName, run.simple);
    else if (run.fully) analytics.SendLevelFinishEvent(eventName, run.simple);
    else analytics.SendLevelNotFinishEvent(eventName);
    if (run.grade == 2) CheckPerfectTasks(run.level);

    // The level's paged tips draw above the play screen; they would cover the panel.
    for (Dialogue* tips : eng::GameObject::FindObjectsOfType<Dialogue>()) tips->gameObject().SetActive(false);
    if (UIManager* ui = UIManager::Instance()) FillPanel(*ui, run);
    // A failed run leaves the records alone. A completed run that is not fully completed is still
    // recorded, with grade 0. This comes after CheckPerfectTasks, which relies on skipping the
    // current level.
    if (completed) gc_.results().RecordLevelResult(run.level, run.grade, run.fully);
    // Hit much more often than it hit the can: the first-time help shows again.
    if (gc_.PlayerHitCount > 4 && gc_.PlayerHitCount >= gc_.KickHitCount + gc_.CokeCanHitCount) {
        GameSettings::Get().FirstGuide.FirstTipsShown = 0;
        GameSettings::SaveFirstGuide();
    }
    gc_.SetTouchControls(false);
}

void ResultPanel::FillPanel(UIManager& ui, const Run& run) {
    const TextColors& colors = TextColors::Get();
    eng::GameObject* panel = ui.GameResultPanel.gameObject();
    uichild::SetText(panel, "TitleImage/ResultTitle", run.fully ? "完成" : run.completed ? "未完成" : "失败");
    ui.GamePassVideoBtn.SetActive(!run.fully);
    ui.GameTimeResult.SetText(Seconds(gc_.levelEndTime - gc_.levelStartTime));
    ui.GameTimeEva.SetActive(false);
    ui.ScoreResult.SetText(std::to_string(run.score));
    ui.AllScoreResult.SetText(std::to_string(gc_.levelTotalScore));
    ui.ScoreEva.SetText(run.grade == 2 ? Colored("完美！", colors.Yellow)
                        : run.grade == 1 ? Colored("优秀！", colors.Green)
                                         : std::string());

    bool reward = false;
    if (run.fully && run.simple) {
        ui.CanWinResult.SetText("无");
        ui.CanWinEva.SetText("");
    } else if (run.fully) {
        ui.CanWinResult.SetText(Colored("到达终点", colors.Green));
        // Level 0 shows no coins for reaching the goal.
        ui.CanWinEva.SetText(run.level != 0 ? "+" + std::to_string(gc_.canGoalCoins) + "金币" : "");
    } else {
        // This branch holds every run that is not fully completed. Only a failed run with IsWin
        // set reads "未完成" here; a completed run without IsWin and a failed one without it both
        // read "未到终点".
        ui.CanWinResult.SetText(Colored(!run.completed && run.isWin ? "未完成" : "未到终点", colors.Red));
        ui.CanWinEva.SetText("");
    }
    if (run.fully) reward = gc_.rewardItemCount >= 1;
    uichild::SetActive(panel, "RewardItem", reward);
    if (reward) ui.RewardResult.SetText("+" + std::to_string(gc_.rewardItemCount));

    uichild::SetActive(panel, "CoinItem", true);
    if (run.completed) {
        // The coins shown already include the player's bonus. A failed run shows 0, whatever was
        // collected.
        ui.CoinResult.SetText("+" + std::to_string(LevelRewards::WithBonus(gc_.levelCoins, run.coinBonus)));
        // Sending 100 through the same function as the coins gives the percentage, so the two
        // texts follow one formula.
        ui.CoinEva.SetText(run.coinBonus > 0 ? std::to_string(LevelRewards::WithBonus(100, run.coinBonus)) + "%"
                                             : std::string());
    } else {
        ui.CoinResult.SetText("0");
        ui.CoinEva.SetText("");
    }
    ui.ShowPanel(panel, true, {}, eng::Ease::OutBack, 0.4f);

    // The level table is asked before the lock, so IsLockedInMode is not called for a level that
    // does not exist, as after the last one.
    const bool nextOpen =
        run.fully && GameData::Get().Levels.count(run.level + 1) && !LevelMap::IsLockedInMode(run.level + 1);
    ui.ResultNextBtn.Do([nextOpen](eng::Button& b) {
        b.set_interactable(nextOpen);
        if (auto* delay = b.GetComponent<ButtonActiveDelay>(); delay && !nextOpen) delay->KeepDisabled();
    });
    // The two offers exclude each other: one needs a completed run with coins to multiply, the
    // other a failed run. Level 0 gets neither.
    ui.CoinMultiplyAds.SetActive(run.level > 0 && run.completed && gc_.levelCoins > 0);
    ui.ReturnCokeAds.SetActive(run.level > 0 && !run.completed);
}

void ResultPanel::ShowGameEndPanel() {
    UIManager* ui = UIManager::Instance();
    eng::GameObject* panel = ui ? ui->GameEndUI.gameObject() : nullptr;
    if (!panel) return;
    panel->SetActive(true);
    // Hidden here until FadeInGameEndCloseButton activates it again.
    ui->GameEndlCloseBtn.SetActive(false);
    if (auto* group = panel->GetComponent<eng::CanvasGroup>()) FadeIn(*group);
}

void ResultPanel::FadeInGameEndCloseButton() {
    UIManager* ui = UIManager::Instance();
    eng::GameObject* button = ui ? ui->GameEndlCloseBtn.gameObject() : nullptr;
    if (!button) return;
    auto* group = button->GetComponent<eng::CanvasGroup>();
    // FadeIn works on a CanvasGroup, so the button gets one if it has none; a later call finds it
    // and adds no second.
    if (!group) group = button->AddComponent<eng::CanvasGroup>();
    // FadeIn sets the alpha to 0 within the same call, so the button does not show opaque between
    // the two lines.
    button->SetActive(true);
    FadeIn(*group);
}
