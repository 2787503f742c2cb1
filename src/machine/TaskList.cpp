/*
 * Fills and lays out the task panel, a column of rows that each have a detail item beneath. Rows
 * are made when the list is empty and refilled at each refresh, so a row stands for a place on
 * screen, and its name holds the table index of the task it shows at the moment. A click goes from
 * that name through TaskRowClick and ToggleTaskDetail to RefreshTaskList, which puts new
 * completions first, refills the rows and calls LayOut.
 */
#include "machine/TaskList.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "data/GameData.h"
#include "data/GameSettings.h"
#include "data/SaveLoadManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlases.h"
#include "machine/Tasks.h"
#include "play/ColorManager.h"
#include "ui/ChildParts.h"
#include "ui/UIManager.h"

namespace {

constexpr int kIconCount = 4;

// Counted tasks: the current value and the target.
struct Progress {
    int current;
    int target;
};
// None means that the task has no count to show. The targets here serve the text only; whether a
// task is done is read from its Completed field.
std::optional<Progress> ProgressOf(int id) {
    const GameSettings& s = GameSettings::Get();
    GameData& data = GameData::Get();
    const CharacterInfo* c = data.CurrentCharacter();
    // Without a current character the heart tasks show 0.
    const int hearts = c ? c->Hearts : 0;
    switch (id) {
        case 0: {
            int passed = 0;
            for (const auto& [levelId, level] : data.Levels)
                if (levelId > 0 && level.Passed == 1) ++passed;
            return Progress{passed, LevelInfo::MaxLevelIndex};
        }
        case 7: return Progress{s.ConGameDay, 3};
        case 15: return Progress{s.AdsPlay, 10};
        case 16: return Progress{s.AdsPlay, 30};
        case 18: return Progress{s.RecoverHeartCount, 10};
        case 19: return Progress{s.RecoverEnergyCount, 10};
        case 28: return Progress{hearts, 4};
        case 29: return Progress{hearts, 8};
        case 30: return Progress{hearts, 13};
        case 33: return Progress{static_cast<int>(s.CokeCollection.size()), 10};
        default: return std::nullopt;
    }
}

// Places the item at the top of the list, below y units.
void PlaceAt(eng::GameObject& item, float y) {
    auto* rect = item.GetComponent<eng::RectTransform>();
    if (!rect) return;
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    // With anchor and pivot at the top centre, an item's position is that of its top edge, and
    // moving down means a negative y.
    rect->set_pivot({0.5f, 1});
    rect->set_sizeDelta({rect->sizeDelta().x, TaskList::kItemHeight});
    rect->set_anchoredPosition({0, -y});
}

}  // namespace

void TaskList::LoadIcons() {
    if (auto* atlases = eng::World::Current().GetSystem<eng::SpriteAtlases>()) atlases->LoadAsync("UI", {});
}

std::string TaskList::TaskProgressText(const AchievementInfo& task) {
    // A finished task shows no count; an unfinished counted one gets an ending such as (4/10).
    if (task.Completed == 1) return task.Description;
    auto p = ProgressOf(task.Id);
    if (!p) return task.Description;
    return task.Description + "(" + std::to_string(p->current) + "/" + std::to_string(p->target) + ")";
}

void TaskList::OpenTaskPanel() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    ui->TaskPanel.SetActive(true);
    ui->ShowPanel(ui->TaskWindow, true, {}, eng::Ease::OutBack, 0.4f);
    const TaskTable& table = GameSettings::Get().TaskData;
    const auto done = std::count_if(table.begin(), table.end(), [](const auto& t) { return t.Completed == 1; });
    uichild::SetText(ui->TaskWindow, "HasCompletedText",
                     std::to_string(done) + "/" + std::to_string(table.size()));
    if (auto* rect = ui->TaskRoot.get() ? ui->TaskRoot.gameObject()->GetComponent<eng::RectTransform>() : nullptr)
        rect->set_anchoredPosition({rect->anchoredPosition().x, 0});
    RefreshTaskList(0, false);
}

void TaskList::CloseTaskPanel() {
    if (UIManager* ui = UIManager::Instance()) ui->TaskPanel.SetActive(false);
    // Reset before the early return, so that after reopening the first click on a row opens its
    // detail instead of closing it.
    selectedRow_ = -1;
    auto& news = GameData::Get().NewCompletedTask;
    if (news.empty()) return;
    // The list is kept until the panel closes, so the new marks stay through every refresh while
    // it is open.
    news.clear();
    if (auto* save = SaveLoadManager::Instance()) save->SaveNewCompletedTask();
    tasks_.StopTaskButtonPulse();
}

void TaskList::ToggleTaskDetail(int row) {
    UIManager::PlayClick();
    if (row != selectedRow_) {
        selectedRow_ = row;
        RefreshTaskList(row, true);
    } else {
        // A second click on the same row refreshes with show false, which hides its detail; -1
        // then lets the next click open it again.
        RefreshTaskList(row, false);
        selectedRow_ = -1;
    }
}

void TaskList::TaskRowClick(std::string_view rowName) {
    int row = -1;
    auto [end, ec] = std::from_chars(rowName.data(), rowName.data() + rowName.size(), row);
    const int rows = static_cast<int>(GameSettings::Get().TaskData.size());
    // from_chars stops at the first character that is no digit, so "3x" would parse as 3;
    // comparing end with the end of the name rejects it.
    if (ec != std::errc() || end != rowName.data() + rowName.size() || row < 0 || row >= rows) {
        eng::Log::Warning("任务行名不是行号: " + std::string(rowName));
        return;
    }
    ToggleTaskDetail(row);
}

void TaskList::MakeRows(eng::Transform& root) {
    UIManager* ui = UIManager::Instance();
    eng::GameObject* rowTemplate = ui ? ui->TaskItemTemplate.get() : nullptr;
    eng::GameObject* desTemplate = ui ? ui->TaskItemDesTemplate.get() : nullptr;
    if (!rowTemplate || !desTemplate) {
        eng::Log::Error("TaskItem is null");
        return;
    }
    const ColorManager* colors = ColorManager::Instance();
    rows_.clear();
    descriptions_.clear();
    const int count = static_cast<int>(GameSettings::Get().TaskData.size());
    for (int k = 0; k < count; ++k) {
        eng::GameObject* row = eng::GameObject::Instantiate(*rowTemplate, &root);
        row->SetActive(true);
        // The handler resolves this reference and reads the name at the click, because a refresh
        // can give the row another task.
        eng::Ref<eng::GameObject> self(row);
        if (auto* button = row->GetComponent<eng::Button>())
            UIManager::BindButton(button, [this, self] {
                if (eng::GameObject* r = self.get()) TaskRowClick(r->name());
            });
        // Icon and colour follow the place in the list, not the task: place 5 gets icon 5 % 4 = 1
        // whatever it shows.
        ui->SetSprite("UI", uichild::Part<eng::Image>(row, "TaskImage"),
                      "TaskIcon_" + std::to_string(k % kIconCount));
        if (colors && colors->BG_Color.size() >= kIconCount)
            if (auto* bg = uichild::Part<eng::Image>(row, "BG_1")) bg->set_color(colors->BG_Color[k % kIconCount]);
        // Made right after its row under the same parent, since LayOut stacks the children in
        // order and a detail has to follow its row.
        eng::GameObject* des = eng::GameObject::Instantiate(*desTemplate, &root);
        des->SetActive(false);
        rows_.emplace_back(row);
        descriptions_.emplace_back(des);
    }
}

void TaskList::RefreshTaskList(int selectedRow, bool show) {
    UIManager* ui = UIManager::Instance();
    eng::Transform* root = ui ? ui->TaskRoot.get() : nullptr;
    if (!root) return;
    if (root->childCount() == 0 || rows_.empty()) MakeRows(*root);
    TaskTable& table = GameSettings::Get().TaskData;
    // The new completions first, in their order, then the rest in table order.
    std::vector<int> order;
    // An id missing from the table adds nothing and a repeated one is placed once. In a table of
    // five, new tasks at indexes 3 and 1 give the order 3, 1, 0, 2, 4.
    for (int id : GameData::Get().NewCompletedTask)
        for (int i = 0; i < static_cast<int>(table.size()); ++i)
            if (table[i].Id == id && std::find(order.begin(), order.end(), i) == order.end()) order.push_back(i);
    const size_t newCount = order.size();
    for (int i = 0; i < static_cast<int>(table.size()); ++i)
        if (std::find(order.begin(), order.end(), i) == order.end()) order.push_back(i);

    // Bounded by both lists, as there are no rows when a template was missing.
    for (size_t k = 0; k < order.size() && k < rows_.size(); ++k) {
        eng::GameObject* row = rows_[k].get();
        eng::GameObject* des = descriptions_[k].get();
        if (!row || !des) continue;
        const int index = order[k];
        const AchievementInfo& task = table[index];
        row->set_name(std::to_string(index));
        uichild::SetText(row, "TaskName", task.Name);
        uichild::SetActive(row, "TaskCompleted", task.Completed == 1);
        uichild::SetActive(row, "NewImage", k < newCount);
        uichild::SetText(des, "TaskDes", TaskProgressText(task));
        uichild::SetText(des, "CompletedTime",
                         task.Completed == 1 ? task.CompletedTime.ToString("yyyy.MM.dd HH:mm:ss") : "");
        // Compares table indexes, not places, so the open detail follows its task when the order
        // changes.
        des->SetActive(show && index == selectedRow);
    }
    LayOut(*root, show);
}

void TaskList::LayOut(eng::Transform& root, bool show) {
    float y = 0;
    for (eng::Transform* child : root.children()) {
        if (!child->gameObject().activeSelf()) continue;
        PlaceAt(child->gameObject(), y);
        y += kItemHeight + kGap;
    }
    auto* rect = root.gameObject().GetComponent<eng::RectTransform>();
    if (!rect) return;
    const float tasks = static_cast<float>(rows_.size());
    // Three rows and an open detail are four items with three gaps: 3 * (height + gap) + height.
    // Without a detail, the gap after the last row is taken off.
    const float height = show ? (kItemHeight + kGap) * tasks + kItemHeight : (kItemHeight + kGap) * tasks - kGap;
    rect->set_sizeDelta({rect->sizeDelta().x, height});
}
