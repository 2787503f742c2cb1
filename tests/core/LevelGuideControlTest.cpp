// Level guide panels as the game authors them: paging, the late confirm button,
// closing, and opening while the game is paused.
#include <gtest/gtest.h>

#include "core/GameBoot.h"
#include "core/LevelGuideControl.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDriver.h"

namespace {

class LevelGuideControlTest : public ::testing::Test {
protected:
    // The world is a member and so exists before this body runs, which creating the canvas relies
    // on. Component types are registered first, because the guides are built from templates that
    // name them.
    LevelGuideControlTest() {
        GameBoot::RegisterComponents();
        canvas = eng::GameObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
    }
    LevelGuideControl& Open(int level) {
        eng::GameObject* tpl = world.assets().LoadTemplate("LevelGuide" + std::to_string(level));
        EXPECT_NE(tpl, nullptr);
        // A function that returns a reference cannot use ASSERT, which returns nothing. Aborting
        // keeps the null template from being dereferenced below.
        if (!tpl) std::abort();
        guide = eng::GameObject::Instantiate(*tpl, &canvas->transform());
        // One frame lets the guide's components start before a test reads its pages and buttons.
        world.RunFrames(1);
        return *guide->GetComponent<LevelGuideControl>();
    }
    static bool Shown(const eng::Ref<eng::Button>& b) {
        return b && b->gameObject().activeInHierarchy();
    }
    std::vector<float> Alphas(const LevelGuideControl& g) {
        std::vector<float> a;
        for (const auto& p : g.pages) a.push_back(p->alpha());
        return a;
    }
    std::string Path(const char* button) { return "Canvas/" + guide->name() + "/Window/" + button; }

    eng::World world;
    eng::GameObject* canvas = nullptr;
    eng::GameObject* guide = nullptr;
};

// Templates and the list are compared both ways, so a template without an entry fails as much as
// an entry without a template. The exact comparison at the end also fixes the order of the list.
TEST_F(LevelGuideControlTest, EveryLevelOfTheListHasAGuideAndNoOtherHas) {
    for (int level = 0; level <= 15; ++level) {
        const bool listed = LevelGuideControl::HasGuide(level);
        EXPECT_EQ(world.assets().Exists("templates", "LevelGuide" + std::to_string(level)), listed)
            << level;
    }
    EXPECT_EQ(LevelGuideControl::Indexes, (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 11, 12, 13}));
}

TEST_F(LevelGuideControlTest, AOnePageGuideHasItsConfirmButtonAloneAndItWaitsTwoRealSeconds) {
    LevelGuideControl& g = Open(2);
    ASSERT_EQ(g.pages.size(), 1u);
    EXPECT_FALSE(g.nextPageBtn);
    EXPECT_FALSE(g.beforePageBtn);
    EXPECT_TRUE(Shown(g.confirmBtn));
    eng::Time::set_timeScale(0);  // the guide also runs in a paused level
    EXPECT_FALSE(eng::UiDriver::Click(Path("ConfirmBtn")));
    // The wait counts real time, as the time scale is 0. After 1.9 seconds the button still
    // refuses, and at 2.1 it takes the click.
    world.RunFor(1.9f);
    EXPECT_FALSE(g.confirmBtn->interactable());
    EXPECT_EQ(guide->transform().localScale(), eng::Vector3::One())
        << "opened in 0.3 s of real time";
    world.RunFor(0.2f);
    bool closed = false;
    g.OnDestroyAction = [&] { closed = true; };
    // The reference turns empty once the guide is destroyed, which a plain pointer such as the
    // guide member cannot show.
    eng::Ref<eng::GameObject> ref = guide;
    EXPECT_TRUE(eng::UiDriver::Click(Path("ConfirmBtn")));
    world.RunFrames(1);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(ref);
}

TEST_F(LevelGuideControlTest, PagesTurnWithinTheirEndsAndOnlyTheLastShowsConfirm) {
    LevelGuideControl& g = Open(0);
    ASSERT_EQ(g.pages.size(), 3u);
    EXPECT_EQ(Alphas(g), (std::vector<float>{1, 0, 0}));
    EXPECT_FALSE(Shown(g.beforePageBtn));
    EXPECT_FALSE(Shown(g.confirmBtn));
    // Paging past either end must leave the index as it is, here at 0 and further down at 2. An
    // index outside the pages, such as 7, is ignored as well.
    g.PreviousPage();
    EXPECT_EQ(g.pageIndex, 0);
    ASSERT_TRUE(eng::UiDriver::Click(Path("NextPageBtn")));
    EXPECT_EQ(Alphas(g), (std::vector<float>{0, 1, 0}));
    EXPECT_TRUE(Shown(g.beforePageBtn));
    EXPECT_TRUE(Shown(g.nextPageBtn));
    ASSERT_TRUE(eng::UiDriver::Click(Path("NextPageBtn")));
    EXPECT_EQ(g.pageIndex, 2);
    EXPECT_FALSE(Shown(g.nextPageBtn));
    EXPECT_TRUE(Shown(g.confirmBtn));
    g.NextPage();
    EXPECT_EQ(g.pageIndex, 2);
    ASSERT_TRUE(eng::UiDriver::Click(Path("BeforePageBtn")));
    EXPECT_EQ(Alphas(g), (std::vector<float>{0, 1, 0}));
    g.ShowPage(7);  // ignored
    EXPECT_EQ(Alphas(g), (std::vector<float>{0, 1, 0}));
}

}  // namespace
