#include "machine/Tasks.h"

#include "data/GameData.h"
#include "data/GameSettings.h"
#include "data/SaveLoadManager.h"
#include "economy/AnalyticsManager.h"
#include "engine/core/Log.h"
#include "engine/platform/WallClock.h"
#include "ui/ScaleAnimation.h"
#include "ui/UIManager.h"

void Tasks::CheckTasks(int id) {
    AchievementInfo* task = Achievements::Find(GameSettings::Get().TaskData, id);
    if (!task || task->Completed == 1) return;
    task->Completed = 1;
    task->CompletedTime = eng::WallClock::Now();
    GameSettings::SaveTaskData();
    StartTaskButtonPulse();
    eng::Log::Info("有新任务完成了: " + task->Name);
    GameData::Get().NewCompletedTask.push_back(id);
    if (auto* save = SaveLoadManager::Instance()) save->SaveNewCompletedTask();
    if (auto* ui = UIManager::Instance()) ui->ShowTopTip("获得新成就：" + task->Name);
    AnalyticsManager::Instance()->SendTaskEvent(id);
}

namespace {
void SetTaskButtonPulse(bool on) {
    UIManager* ui = UIManager::Instance();
    eng::GameObject* button = ui ? ui->TaskBtn.gameObject() : nullptr;
    if (!button) return;
    for (ScaleAnimation* pulse : button->GetComponentsInChildren<ScaleAnimation>(true)) pulse->set_enabled(on);
}
}  // namespace

void Tasks::StartTaskButtonPulse() { SetTaskButtonPulse(true); }
void Tasks::StopTaskButtonPulse() { SetTaskButtonPulse(false); }
