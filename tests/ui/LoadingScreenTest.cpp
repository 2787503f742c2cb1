// The loading screen: 1.2 s to fill, at least 2 s shown, restartable.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {
class LoadingScreenTest : public HubFixture {
protected:
    LoadingScreenTest() : ui(MakeHub()) {}
    std::string Percent() const { return ui.LoadingSliderValueText.get()->text(); }
    UIManager& ui;
};
}  // namespace

TEST_F(LoadingScreenTest, WorkDoneAtOnceStillShowsTheScreenForTwoSeconds) {
    ui.SetLoading(true);
    ui.SetLoading(false);
    EXPECT_TRUE(ui.IsLoading());
    EXPECT_TRUE(ui.LoadingPanel.activeSelf());
    EXPECT_EQ(Percent(), "0%");
    Run(0.6f);
    EXPECT_NEAR(ui.LoadingSlider.get()->value(), 0.5f, 0.03f);
    Run(1.3f);  // 1.9 s
    EXPECT_EQ(Percent(), "100%");
    EXPECT_TRUE(ui.IsLoading());
    Run(0.2f);  // 2.1 s
    EXPECT_FALSE(ui.IsLoading());
    EXPECT_FALSE(ui.LoadingPanel.activeSelf());
    EXPECT_EQ(ui.StopTouchCount(), 0);
}

TEST_F(LoadingScreenTest, TheBarHoldsAtFullUntilTheWorkIsDone) {
    ui.SetLoading(true);
    Run(5);
    EXPECT_EQ(Percent(), "100%");
    EXPECT_TRUE(ui.IsLoading());
    ui.SetLoading(false);
    Run(0.7f);
    EXPECT_TRUE(ui.IsLoading());
    Run(0.2f);
    EXPECT_FALSE(ui.IsLoading());
}

TEST_F(LoadingScreenTest, ShowingAgainRestartsAtZero) {
    ui.SetLoading(true);
    Run(1);
    EXPECT_NE(Percent(), "0%");
    ui.SetLoading(true);
    EXPECT_EQ(Percent(), "0%");
    ui.SetLoading(false);
    Run(1.9f);
    EXPECT_TRUE(ui.IsLoading()) << "the full 2 s count from the restart";
    Run(0.2f);
    EXPECT_FALSE(ui.IsLoading());
}

TEST_F(LoadingScreenTest, TheTimesAreGameTime) {
    ui.SetLoading(true);
    ui.SetLoading(false);
    eng::Time::set_timeScale(0.5f);
    Run(3.9f);
    EXPECT_TRUE(ui.IsLoading());
    Run(0.3f);
    EXPECT_FALSE(ui.IsLoading());
    eng::Time::set_timeScale(1);
}
