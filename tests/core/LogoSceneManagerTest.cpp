// The start-up scene's logo: cells keyed by row and column, revealed one
// diagonal per physics step, and the hand-over to the hub once the logo has
// shown for two seconds and the hub is ready.
#include <gtest/gtest.h>

#include "core/GameBoot.h"
#include "core/LogoSceneManager.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/TempAssets.h"

namespace {

// With 12 columns the last cell, 167, is in row 13 and column 11, so its diagonal is 24. The
// reveal covers diagonals 0 to 23, which leaves this one cell hidden for the test to find.
constexpr int kRows = 14;    // more than 13 rows: the last cells lie beyond the 24 diagonals
constexpr int kSkipped = 5;  // this child carries no picture

class LogoSceneManagerTest : public ::testing::Test {
protected:
    LogoSceneManagerTest() {
        GameBoot::RegisterComponents();
        eng::Log::Clear();
        // Builds 168 children as JSON, joined by commas. Child 5 gets a name and no components,
        // which makes it the one without a picture.
        std::string cells;
        for (int i = 0; i < kRows * 12; ++i) {
            if (i) cells += ",";
            cells +=
                i == kSkipped
                    ? R"({"name": "C)" + std::to_string(i) + R"("})"
                    : R"({"name": "C)" + std::to_string(i) +
                          R"(", "components": [{"type": "RectTransform"}, {"type": "RawImage"}]})";
        }
        assets.Write("scenes", "Logo",
                     R"({"name": "Logo", "objects": [{"name": "LogoCanvas", "components": [
            {"type": "Canvas"}, {"type": "LogoSceneManager", "imageRoot": "Grid"}],
            "children": [{"name": "Grid", "components": [{"type": "RectTransform"}], "children": [)" +
                         cells + "]}]}]}");
    }
    // Kept out of the constructor so that a test can leave the hub out and see what the logo does
    // without it.
    void WriteHub() {
        assets.Write("scenes", "MainScene",
                     R"({"name": "MainScene", "objects": [{"name": "Hub"}]})");
    }

    LogoSceneManager& Start() {
        EXPECT_TRUE(world.scenes().LoadScene("Logo"));
        // One frame lets the logo component collect and hide its cells before a test looks at
        // them.
        world.RunFrames(1, 0.02f);
        return *eng::GameObject::FindObjectOfType<LogoSceneManager>();
    }
    eng::GameObject* Child(int i) { return &grid()->transform().GetChild(i)->gameObject(); }
    eng::GameObject* grid() { return eng::GameObject::Find("LogoCanvas/Grid"); }
    // Row plus column, with 12 cells to a row: child 25 is row 2, column 1, and so on diagonal 3.
    static int Diagonal(int i) { return i / 12 + i % 12; }
    std::string Active() { return world.scenes().activeSceneName(); }

    eng::World world;
    testsupport::TempAssets assets;
};

TEST_F(LogoSceneManagerTest, CellsAreKeyedByRowAndColumnAndHidden) {
    WriteHub();
    LogoSceneManager& logo = Start();
    EXPECT_EQ(logo.CellKey(0), 0);
    EXPECT_EQ(logo.CellKey(11), 11);
    EXPECT_EQ(logo.CellKey(12), 100);
    // The key is the row times 100 plus the column, so row 13 and column 11 give 1311. With 12
    // columns no two cells can share a key.
    EXPECT_EQ(logo.CellKey(12 * 13 + 11), 1311);
    EXPECT_EQ(logo.cells.size(), static_cast<size_t>(kRows * 12 - 1));
    EXPECT_EQ(logo.cells.count(kSkipped), 0u);
    EXPECT_TRUE(Child(kSkipped)->activeSelf()) << "a child without a picture is left alone";
    EXPECT_TRUE(logo.canvasGroup) << "added when the object has none";
}

TEST_F(LogoSceneManagerTest, DiagonalsAppearOnePerPhysicsStepAndFadeIn) {
    WriteHub();
    Start();
    int shownBefore = 0;
    // Thirty steps are more than the 24 diagonals need, so the loop also covers steps at which
    // nothing new may appear.
    for (int step = 0; step < 30; ++step) {
        world.RunFrames(1, 0.02f);  // one physics step a frame
        // The start values lie outside the real range of 0 to 24, so the comparison below also
        // holds while no cell is shown yet.
        int lowestHidden = 1000, highestShown = -1, shown = 0;
        for (int i = 0; i < kRows * 12; ++i) {
            if (i == kSkipped) continue;
            if (Child(i)->activeSelf()) {
                highestShown = std::max(highestShown, Diagonal(i));
                ++shown;
            } else {
                lowestHidden = std::min(lowestHidden, Diagonal(i));
            }
        }
        // Strictly less means that no diagonal is partly shown: a shown and a hidden cell on the
        // same one would make both values equal.
        ASSERT_LT(highestShown, lowestHidden) << "whole diagonals, in order, at step " << step;
        ASSERT_LE(shown - shownBefore, 12) << "at most one diagonal a step";
        shownBefore = shown;
    }
    for (int i = 0; i < kRows * 12; ++i) {
        if (i != kSkipped) {
            EXPECT_EQ(Child(i)->activeSelf(), Diagonal(i) < 24) << "cell " << i;
        }
    }
    auto* first = Child(0)->GetComponent<eng::RawImage>();
    // The first cell has been fading for about 0.6 seconds by now, so its alpha must lie between
    // the two limits. One more second completes it.
    EXPECT_GT(first->color().a, 0.4f);
    EXPECT_LT(first->color().a, 1.0f) << "a cell fades in over a second";
    world.RunFor(1.0f, 0.02f);
    EXPECT_FLOAT_EQ(first->color().a, 1.0f);
}

TEST_F(LogoSceneManagerTest, AQuickHubStillWaitsTwoSecondsThenFadesForOne) {
    WriteHub();
    LogoSceneManager& logo = Start();
    // Held as a reference of its own, since the logo object goes away with its scene at the
    // hand-over.
    eng::Ref<eng::CanvasGroup> group = logo.canvasGroup.get();
    world.RunFor(1.9f, 0.02f);
    EXPECT_EQ(Active(), "Logo");
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    // At about 2.5 seconds the fade is half way, so the alpha lies between 0 and 1 and the logo
    // scene is still active. The hub has to follow within one more second.
    world.RunFor(0.6f, 0.02f);
    EXPECT_EQ(Active(), "Logo");
    EXPECT_LT(group->alpha(), 1.0f);
    EXPECT_GT(group->alpha(), 0.0f);
    EXPECT_TRUE(world.RunUntil([&] { return Active() == "MainScene"; }, 1.0f, 0.02f));
    EXPECT_NE(eng::GameObject::Find("Hub"), nullptr);
    EXPECT_EQ(eng::GameObject::Find("LogoCanvas"), nullptr);
}

TEST_F(LogoSceneManagerTest, WithoutAHubTheLogoStaysAndTheLogSaysWhy) {
    Start();
    // Four seconds are longer than the two of waiting and one of fading, so a hand-over would have
    // happened by now.
    world.RunFor(4, 0.02f);
    EXPECT_EQ(Active(), "Logo");
    EXPECT_TRUE(eng::Log::Contains("hub scene 'MainScene' cannot be loaded"));
}

}  // namespace
