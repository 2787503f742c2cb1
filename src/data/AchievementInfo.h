#pragma once
// One task of the achievement table, and the table itself in its fixed order.
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"

struct AchievementInfo {
    int Id = 0;
    std::string Name;
    std::string Description;
    int Completed = 0;            // 1 once completed
    eng::DateTime CompletedTime;  // local time of completion; the minimum until then
};

// Tasks in table order; the position is the row of the task list.
using TaskTable = std::vector<AchievementInfo>;

struct Achievements {
    // The 21 tasks of the game, none completed.
    static TaskTable BuildAchievementTable();
    static AchievementInfo* Find(TaskTable& table, int id);
};
