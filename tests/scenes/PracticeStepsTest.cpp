// The practice course's rules as data: the ten steps, which play buttons a
// step shows with normal and swapped controls, and the end of an attempt that
// happens once.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "scenes/practice/PracticeSteps.h"

// Each row's controls follow from its own title: a step that names the can
// starts with one, a jump (跳) needs the jump button, a kick (踢) the kick
// button. Only the first steps of each kind let the character stand.
TEST(PracticeStepsTest, EachStepShowsWhatItsTitleAsksFor) {
    const std::set<int> standing = {1, 2, 5, 8};
    ASSERT_EQ(PracticeSteps().size(), 10u);
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        const PracticeStep& row = PracticeSteps()[static_cast<size_t>(n - 1)];
        const std::string title = row.title;
        EXPECT_EQ(title.rfind(std::to_string(n) + ". ", 0), 0u) << title;
        EXPECT_EQ(row.start == PracticeStart::NoDrink, title.find("罐子") != std::string::npos);
        const ShownButtons shown = ButtonsFor(row.buttons, false);
        EXPECT_EQ(shown.jumpBtn, title.find("跳") != std::string::npos);
        EXPECT_EQ(shown.kickBtn, title.find("踢") != std::string::npos);
        EXPECT_EQ(row.startMove, !standing.contains(n));
    }
}

TEST(PracticeStepsTest, SwappedControlsShowTheOtherButton) {
    const struct {
        PracticeButtons buttons;
        bool swapped;
        ShownButtons shown;
    } cases[] = {
        {PracticeButtons::KickOnly, false, {false, true}},
        {PracticeButtons::KickOnly, true, {true, false}},  // "JumpBtn" kicks
        {PracticeButtons::JumpOnly, false, {true, false}},
        {PracticeButtons::JumpOnly, true, {false, true}},
        {PracticeButtons::JumpAndKick, false, {true, true}},
        {PracticeButtons::JumpAndKick, true, {true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.buttons) * 2 + c.swapped);
        EXPECT_EQ(ButtonsFor(c.buttons, c.swapped), c.shown);
    }
}

TEST(PracticeStepsTest, AnAttemptEndsOnceUntilTheNextStart) {
    GameState state = GameState::Playing;
    EXPECT_TRUE(EndAttempt(state));
    EXPECT_EQ(state, GameState::End);
    EXPECT_FALSE(EndAttempt(state)) << "a second pass or failure of the same attempt";
    state = GameState::Playing;  // the step starts again
    EXPECT_TRUE(EndAttempt(state));
}
