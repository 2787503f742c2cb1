// The task panel through its buttons: new completions first and marked, a row
// opened and closed again with the list's height, the task button's pulse until
// the panel closes, and the completion dates after a restart.
#include "machine/TaskList.h"
#include "machine/Tasks.h"
#include "support/GameFixture.h"
#include "ui/ChildParts.h"
#include "ui/ScaleAnimation.h"

namespace {

// Completes tasks through CheckTasks, opens the panel with its button, and compares the row
// objects under TaskRoot with the expected order, marks, texts and height. Completions made while
// the panel is closed collect in NewCompletedTask and set the button pulsing; closing the panel
// empties that list and stops the pulse. A row's object name is its index in the task table, so it
// still identifies the row when new completions have moved it up the list. The restart test then
// reads counts and dates back from storage.
constexpr const char* kRoot = "HubCanvas/MainUI/TaskPanel/TaskWindow/TaskScroll/TaskRoot";

class TaskPanelTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
    }
    eng::Transform& Root() { return *ui().TaskRoot.get(); }
    // The rows' names (their row indexes) in list order, and which carry the new mark.
    std::vector<std::string> RowNames(std::vector<bool>* marked = nullptr) {
        std::vector<std::string> names;
        for (eng::Transform* child : Root().children()) {
            // Descriptions are siblings of the rows under the same root, so they are skipped by
            // name; counting them would break the expected 21 rows.
            if (child->gameObject().name().find("TaskItemDes") != std::string::npos) continue;
            names.push_back(child->gameObject().name());
            if (marked) marked->push_back(child->Find("NewImage")->gameObject().activeSelf());
        }
        return names;
    }
    float Height() { return Root().gameObject().GetComponent<eng::RectTransform>()->sizeDelta().y; }
    bool Pulsing() {
        auto pulses = ui().TaskBtn.gameObject()->GetComponentsInChildren<ScaleAnimation>(true);
        return !pulses.empty() && pulses.front()->enabled();
    }
    // The description right after the row of that index.
    eng::GameObject* DescriptionOf(const std::string& row) {
        auto& kids = Root().children();
        // Testing i + 1 against the size, rather than subtracting from it, keeps an empty list
        // from wrapping the unsigned bound, and a last row without a description gives null.
        for (size_t i = 0; i + 1 < kids.size(); ++i)
            if (kids[i]->gameObject().name() == row) return &kids[i + 1]->gameObject();
        return nullptr;
    }
};

TEST_F(TaskPanelTest, NewCompletionsComeFirstARowOpensAndClosesAndClosingEndsThePulse) {
    EXPECT_FALSE(Pulsing());
    for (int id : {15, 42, 3}) gc().CheckTasks(id);
    EXPECT_TRUE(Pulsing());

    ASSERT_TRUE(Click("TaskBtn"));
    EXPECT_EQ(uichild::Part<eng::Text>(ui().TaskWindow, "HasCompletedText")->plainText(), "3/21");
    std::vector<bool> marked;
    const auto names = RowNames(&marked);
    ASSERT_EQ(names.size(), 21u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 5),
              (std::vector<std::string>{"4", "14", "6", "0", "1"}));
    EXPECT_EQ(std::count(marked.begin(), marked.end(), true), 3);
    EXPECT_TRUE(marked[0] && marked[2] && !marked[3]);
    // 21 rows of 135 less 15 give 2820; opening a description below makes it 2955, one more row
    // height of 135.
    EXPECT_FLOAT_EQ(Height(), 135 * 21 - 15);

    const std::string row = std::string(kRoot) + "/4";
    ASSERT_TRUE(Click(row));
    eng::GameObject* des = DescriptionOf("4");
    ASSERT_TRUE(des && des->activeSelf());
    EXPECT_EQ(des->transform().Find("TaskDes")->gameObject().GetComponent<eng::Text>()->plainText(),
              "累计观看广告10次。");
    EXPECT_EQ(
        des->transform().Find("CompletedTime")->gameObject().GetComponent<eng::Text>()->plainText(),
        "2024.05.20 14:30:00");
    EXPECT_FLOAT_EQ(Height(), 135 * 21 + 120);
    ASSERT_TRUE(Click(row));
    EXPECT_FALSE(des->activeSelf());
    EXPECT_FLOAT_EQ(Height(), 135 * 21 - 15);
    EXPECT_EQ(gc().taskList().selectedRow(), -1);

    // Starts with a valid index on purpose: a parser that stops at the first non-digit would read
    // 4 and open the row again.
    gc().taskList().TaskRowClick("4x");  // not a row index
    EXPECT_FALSE(des->activeSelf());

    ASSERT_TRUE(Click("TaskCloseBtn"));
    EXPECT_FALSE(Active("TaskPanel"));
    EXPECT_FALSE(Pulsing());
    EXPECT_TRUE(GameData::Get().NewCompletedTask.empty());
    ASSERT_TRUE(Click("TaskBtn"));
    EXPECT_EQ(RowNames().front(), "0") << "closed once, the list is in table order";
}

TEST_F(TaskPanelTest, TheCountAndTheDatesAfterARestartAreTheStoredOnes) {
    gc().CheckTasks(25);
    eng::WallClock::Advance(eng::TimeSpan::FromSeconds(75));
    gc().CheckTasks(10);
    // Puts the restart well after both completions: a date stamped while loading would read
    // 17:31:15 instead of 14:30:00 or 14:31:15.
    eng::WallClock::Advance(eng::TimeSpan::FromHours(3));
    Restart();
    ASSERT_TRUE(Click("TaskBtn"));
    EXPECT_EQ(uichild::Part<eng::Text>(ui().TaskWindow, "HasCompletedText")->plainText(), "2/21");
    for (const auto& [row, date] :
         {std::pair{"1", "2024.05.20 14:30:00"}, std::pair{"3", "2024.05.20 14:31:15"}}) {
        ASSERT_TRUE(Click(std::string(kRoot) + "/" + row));
        EXPECT_EQ(DescriptionOf(row)
                      ->transform()
                      .Find("CompletedTime")
                      ->gameObject()
                      .GetComponent<eng::Text>()
                      ->plainText(),
                  date);
    }
}

}  // namespace
