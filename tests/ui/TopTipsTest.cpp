// Top tips: queued, each on screen for 2.5 s of game time, one after another.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
// Fixture that reads the top tip from the scene: tests queue tips through the manager, then
// compare text and height over game time.
class TopTipsTest : public HubFixture {
protected:
    TopTipsTest() : ui(MakeHub()) {}
    // Null until the tip object has been made under its root.
    eng::GameObject* Tip() const {
        eng::Transform* root = ui.TopTipUIRoot.transform();
        return root && root->childCount() > 0 ? &root->GetChild(0)->gameObject() : nullptr;
    }
    // "" stands for nothing on screen, whether the object is missing or inactive, so waiting loops
    // can test for it.
    std::string Shown() const {
        eng::GameObject* tip = Tip();
        if (!tip || !tip->activeInHierarchy()) return "";
        return tip->GetComponentInChildren<eng::Text>()->text();
    }
    // 0 is the resting place and larger values are higher up. Call it only once a tip object
    // exists.
    float Y() const { return Tip()->GetComponent<eng::RectTransform>()->anchoredPosition().y; }
    UIManager& ui;
};
}  // namespace

TEST_F(TopTipsTest, QueuedTipsShowInOrderEachForTwoAndAHalfSeconds) {
    ui.ShowTopTip("第一条");
    ui.ShowTopTip("第二条");
    ui.ShowTopTip("第三条");
    // The times below count from the moment the first tip appears, so the time its load takes does
    // not matter.
    world.RunUntil([&] { return !Shown().empty(); }, 1);
    const float h = Tip()->GetComponent<eng::RectTransform>()->sizeDelta().y;
    EXPECT_EQ(Shown(), "第一条");
    EXPECT_GT(Y(), h * 0.8f) << "it comes down from just above the top edge";
    EXPECT_LE(Y(), h);
    Run(0.5f);
    EXPECT_NEAR(Y(), 0, 0.01f) << "in after 0.5 s";
    Run(1.4f);  // 1.9 s
    EXPECT_EQ(Shown(), "第一条");
    EXPECT_NEAR(Y(), 0, 0.01f) << "resting";
    Run(0.2f);  // 2.1 s
    EXPECT_GT(Y(), 0) << "sliding out";
    Run(0.5f);  // 2.6 s: the first is out, the second comes
    EXPECT_EQ(Shown(), "第二条");
    // 5.1 s: the second tip ended at 5 s. The last run reaches 7.6 s, past the third tip's end at
    // 7.5 s.
    Run(2.5f);
    EXPECT_EQ(Shown(), "第三条");
    Run(2.5f);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(ui.TopTipUIRoot.transform()->childCount(), 1) << "one top-tip object, reused";
}

TEST_F(TopTipsTest, TipsPauseWithTheGame) {
    ui.ShowTopTip("暂停");
    world.RunUntil([&] { return !Shown().empty(); }, 1);
    eng::Time::set_timeScale(0);
    // Twice a tip's normal stay, yet it remains, because its time runs with the time scale.
    Run(5);
    EXPECT_EQ(Shown(), "暂停");
    eng::Time::set_timeScale(1);
    Run(2.6f);
    EXPECT_EQ(Shown(), "");
}

TEST_F(TopTipsTest, AKilledSlideStillLetsTheQueueGoOn) {
    ui.ShowTopTip("一");
    ui.ShowTopTip("二");
    world.RunUntil([&] { return !Shown().empty(); }, 1);
    eng::Tweens::KillAll();
    // Far less than 2.5 s, so the second tip can be showing only because the kill ended the first
    // one's turn.
    Run(0.1f);
    EXPECT_EQ(Shown(), "二");
}
