/*
 * Calls CheckTasks directly and follows a completion into the task table, the list of new tasks,
 * the log and both stored files.
 */
#include "MachineFixture.h"

namespace {

TEST_F(MachineTest, ATaskCompletesOnceAndIsKeptAsNew) {
    tasks.CheckTasks(15);
    // The repeat must change nothing: one list entry and one log line are expected below.
    tasks.CheckTasks(15);
    const AchievementInfo* task = Achievements::Find(settings().TaskData, 15);
    EXPECT_EQ(task->Completed, 1);
    EXPECT_EQ(task->CompletedTime, eng::WallClock::Now());
    EXPECT_EQ(data().NewCompletedTask, (std::vector<int>{15}));
    EXPECT_EQ(eng::Log::Count("有新任务完成了: 广告托"), 1u);
    EXPECT_EQ(eng::Log::Count("统计: Task 15"), 1u);

    // Both the settings file and the save file hold it after a restart.
    GameSettings::Reset();
    // Reset comes first so that the flag can only come from what was stored.
    GameSettings::LoadAllSettings();
    EXPECT_EQ(Achievements::Find(settings().TaskData, 15)->Completed, 1);
    Restart();
    manager->LoadAll();
    EXPECT_EQ(data().NewCompletedTask, (std::vector<int>{15}));
}

TEST_F(MachineTest, IdsOutsideTheTableChangeNothing) {
    tasks.CheckTasks(2);
    tasks.CheckTasks(43);
    EXPECT_TRUE(data().NewCompletedTask.empty());
    EXPECT_FALSE(eng::Log::Contains("统计: Task"));
}

}  // namespace
