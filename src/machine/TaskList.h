#pragma once
// The task panel: every task of the table in a list under the panel manager's
// TaskRoot, each a row (name, icon, completed mark, new mark) followed by its
// description (progress text and completion date), which a click on the row
// shows and hides. Tasks completed since the panel was last closed come first,
// marked new; closing the panel clears them and stops the task button's pulse.
//
// The rows are made at the first display and reused. The engine has no layout
// group, so the list places its shown children top to bottom itself: rows and
// descriptions 120 high and 15 apart.
#include <string_view>
#include <vector>

#include "data/AchievementInfo.h"
#include "engine/core/GameObject.h"

class Tasks;

class TaskList {
public:
    static constexpr float kItemHeight = 120, kGap = 15;

    explicit TaskList(Tasks& tasks) : tasks_(tasks) {}

    // Starts loading the atlas of the row icons ("TaskIcon_0" to "TaskIcon_3" of "UI").
    void LoadIcons();

    void OpenTaskPanel();
    void CloseTaskPanel();
    // A row was clicked: selects it and shows its description, or hides it when
    // it was the selected row already.
    void ToggleTaskDetail(int row);
    // A row button's click, with the row object's name; a name that is not a
    // row index does nothing.
    void TaskRowClick(std::string_view rowName);
    // Fills the rows; the description of the selected row shows when show is set.
    void RefreshTaskList(int selectedRow, bool show);
    // The description of a task: with "(current/target)" while a counted task is open.
    static std::string TaskProgressText(const AchievementInfo& task);

    int selectedRow() const { return selectedRow_; }

private:
    void MakeRows(eng::Transform& root);
    void LayOut(eng::Transform& root, bool show);

    Tasks& tasks_;
    std::vector<eng::Ref<eng::GameObject>> rows_, descriptions_;
    int selectedRow_ = -1;
};
