#include "machine/Tasks.h"

#include "data/GameData.h"
#include "data/GameSettings.h"
#include "data/SaveLoadManager.h"
#include "economy/AnalyticsManager.h"
#include "engine/core/Log.h"
#include "engine/platform/WallClock.h"
#include "ui/UIManager.h"

void Tasks::CheckTasks(int id) {
    AchievementInfo* task = Achievements::Find(GameSettings::Get().TaskData, id);
    if (!task || task->Completed == 1) return;
    task->Completed = 1;
    task->CompletedTime = eng::WallClock::Now();
    GameSettings::SaveTaskData();
    eng::Log::Info("有新任务完成了: " + task->Name);
    GameData::Get().NewCompletedTask.push_back(id);
    if (auto* save = SaveLoadManager::Instance()) save->SaveNewCompletedTask();
    if (auto* ui = UIManager::Instance()) ui->ShowTopTip("获得新成就：" + task->Name);
    AnalyticsManager::Instance()->SendTaskEvent(id);
}
