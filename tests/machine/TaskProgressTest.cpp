/*
 * Sets up stored counters and compares the text of each task, which is the description plus a
 * current/target count while the task is open and the bare description once it is completed.
 */
#include "MachineFixture.h"
#include "machine/TaskList.h"

namespace {

TEST_F(MachineTest, ProgressTextsCountTowardsTheirTargetsUntilDone) {
    settings().ConGameDay = 2;
    settings().AdsPlay = 12;
    settings().RecoverEnergyCount = 4;
    // Three entries give 3/10, so the kinds are counted and not the four pieces.
    settings().CokeCollection = {{1000000, 1}, {1010000, 2}, {1021000, 1}};
    data().CurrentCharacter()->Hearts = 5;
    for (int id : {0, 1, 2}) data().Levels[id].Passed = 1;  // level 0 does not count
    struct Case {
        int id;
        std::string text;
    };
    // A count may pass its target, as in 12/10. Task 25 has no count to show.
    const Case cases[] = {
        {0, "通关普通模式所有关卡。(2/15)"},
        {7, "连续3天进入游戏。(2/3)"},
        {15, "累计观看广告10次。(12/10)"},
        {16, "累计观看广告30次。(12/30)"},
        {19, "关卡内累计补充能量10次。(4/10)"},
        {28, "达到4心。(5/4)"},
        {30, "达到13心。(5/13)"},
        {33, "做出10种的自制可乐。(3/10)"},
        {25, "首次完美过关。"},
    };
    for (const Case& c : cases) {
        // A copy, so setting Completed leaves the table alone.
        AchievementInfo task = *Achievements::Find(settings().TaskData, c.id);
        EXPECT_EQ(TaskList::TaskProgressText(task), c.text) << c.id;
        task.Completed = 1;
        EXPECT_EQ(TaskList::TaskProgressText(task), task.Description) << "completed " << c.id;
    }
}

}  // namespace
