// The missed-can banner and the floating score and oil texts.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "engine/platform/Platform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using eng::GameObject;

namespace {
class FloatTextsTest : public HubFixture {
protected:
    FloatTextsTest() : ui(MakeHub()) {}
    int ActiveChildren(eng::Transform* root) const {
        int n = 0;
        for (eng::Transform* t : root->children()) n += t->gameObject().activeSelf() ? 1 : 0;
        return n;
    }
    UIManager& ui;
};
}  // namespace

TEST_F(FloatTextsTest, ScoreChangesFloatBrieflyWithTheirSign) {
    struct Case {
        int points;
        const char* shown;
    };
    ui.ShowAddScore(1);  // the play screen is hidden: nothing to show
    EXPECT_EQ(ActiveChildren(ui.AddScoreTextRoot.transform()), 0);
    ui.ResetGamingUI();
    for (const Case& c : {Case{5, "+5"}, Case{-10, "-10"}, Case{0, "0"}}) {
        ui.ShowAddScore(c.points);
        GameObject* shown = nullptr;
        for (eng::Transform* t : ui.AddScoreTextRoot.transform()->children())
            if (t->gameObject().activeSelf()) shown = &t->gameObject();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->GetComponentInChildren<eng::Text>()->text(), c.shown);
        Run(0.7f);
        EXPECT_TRUE(shown->activeSelf());
        Run(0.1f);
        EXPECT_FALSE(shown->activeSelf()) << "back in its pool after 0.75 s";
    }
}

TEST_F(FloatTextsTest, TheOilTextRisesForASecond) {
    ui.OilPanel.SetActive(true);
    ui.ShowOilAddText();
    GameObject* shown = nullptr;
    for (eng::Transform* t : ui.OilFloatTextRoot.transform()->children())
        if (t->gameObject().activeSelf()) shown = &t->gameObject();
    ASSERT_NE(shown, nullptr);
    EXPECT_NEAR(shown->transform().localPosition().y, 100, 0.01f);
    Run(0.98f);
    EXPECT_NEAR(shown->transform().localPosition().y, 300, 1);
    Run(0.1f);
    EXPECT_FALSE(shown->activeSelf());
}

TEST_F(FloatTextsTest, EachMissedCanGetsItsOwnBannerGoneAfterThreeSeconds) {
    eng::Time::set_timeScale(0);  // it slides in unscaled time
    ui.ShowMissCanText();
    Run(1);
    ui.ShowMissCanText();
    world.RunFrames(2);
    eng::Transform* root = ui.FloatTextRoot.transform();
    ASSERT_EQ(root->childCount(), 2);
    auto x = [&](int i) {
        return root->GetChild(i)
            ->gameObject()
            .GetComponent<eng::RectTransform>()
            ->anchoredPosition()
            .x;
    };
    EXPECT_NEAR(x(0), 0, 0.01f) << "the first rests in the middle";
    EXPECT_GT(x(1), 0) << "the second is still sliding in";
    Run(2.1f);  // 3.1 s after the first
    world.RunFrames(1);
    EXPECT_EQ(root->childCount(), 1);
    Run(1);
    world.RunFrames(1);
    EXPECT_EQ(root->childCount(), 0);
    eng::Time::set_timeScale(1);
}

TEST_F(FloatTextsTest, ABannerWhoseRootWentAwayBeforeItLoadedIsDropped) {
    ui.ShowMissCanText();
    GameObject::Destroy(ui.FloatTextRoot.gameObject());
    world.RunFrames(3);
    EXPECT_FALSE(ui.FloatTextRoot);
    EXPECT_EQ(GameObject::Find("MissCanText"), nullptr);
}
