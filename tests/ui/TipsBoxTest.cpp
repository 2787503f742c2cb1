// Message boxes: confirm, close, auto-close, several at once, delays, reuse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HubFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "play/PoolObjectControl.h"
#include "ui/ButtonActiveDelay.h"
#include "ui/TipsBox.h"

using eng::GameObject;

namespace {
// Fixture that shows boxes through the manager and follows each from showing to its return to the
// pool. A box is judged by its active state, by the counted actions and by StopTouchCount, which
// an open box raises by one and gives back when it goes.
class TipsBoxTest : public HubFixture {
protected:
    TipsBoxTest() : ui(MakeHub()) {}

    // The open boxes, oldest first.
    std::vector<GameObject*> OpenBoxes() const {
        std::vector<GameObject*> out;
        // Relies on child order: a newly shown box comes last. Children without a TipsBox, or
        // whose box is not showing, are passed over.
        for (eng::Transform* t : ui.TipsRoot.get()->children()) {
            auto* box = t->gameObject().GetComponent<TipsBox>();
            if (box && box->isShowing()) out.push_back(&t->gameObject());
        }
        return out;
    }
    GameObject* OnlyBox() const {
        auto boxes = OpenBoxes();
        // EXPECT, because an ASSERT cannot be used in a function that returns a value. With no box
        // open the caller gets null, with several the oldest.
        EXPECT_EQ(boxes.size(), 1u);
        return boxes.empty() ? nullptr : boxes.front();
    }
    // The box must have a child of that name; a failed Find is not handled here.
    static eng::Button* ButtonOf(GameObject* box, const char* name) {
        return box->transform().Find(name)->gameObject().GetComponent<eng::Button>();
    }
    // The text sits on the scroll view's content, so the RectTransform beside it is the one the
    // tests scroll and measure.
    static eng::Text* TextOf(GameObject* box) {
        return box->transform()
            .Find("Scroll View/Viewport/Content")
            ->gameObject()
            .GetComponent<eng::Text>();
    }
    // Works through the UI driver, so a button that is covered or not interactable gives false,
    // unlike invoking its onClick directly.
    bool ClickOn(GameObject* box, const char* button) {
        return eng::UiDriver::Click(PathOf(box, button));
    }
    // Takes the pool's other idle box, so that the next box reuses the one given back first.
    GameObject* ShowOther() {
        ui.ShowTipsInstant("另一个");
        return OpenBoxes().back();
    }

    UIManager& ui;
    // The test framework builds a new fixture for each test, so both counts start at 0; a test
    // that loops over cases resets them itself.
    int confirms = 0, closes = 0;
    UIManager::Action confirm = [this] { ++confirms; };
    UIManager::Action close = [this] { ++closes; };
};
}  // namespace

TEST_F(TipsBoxTest, ConfirmAndCloseRunTheirActionAtTheClickAndTheBoxGoesBack) {
    struct Case {
        const char* button;
        int confirms, closes;
    };
    for (const Case& c : {Case{"ConfirmBtn", 1, 0}, Case{"CloseBtn", 0, 1}}) {
        confirms = closes = 0;
        // With -1 as the time the box stays open until a button is pressed.
        ui.ShowTips("购买成功！", -1, confirm, close);
        GameObject* box = OnlyBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(TextOf(box)->text(), "购买成功！");
        // Raised as soon as the box is asked for, not when its opening tween ends.
        EXPECT_EQ(ui.StopTouchCount(), 1);
        Run(0.4f);  // opened
        EXPECT_EQ(box->transform().localScale(), eng::Vector3::One());
        ASSERT_TRUE(ClickOn(box, c.button)) << "the box lies above the blocker";
        EXPECT_EQ(confirms, c.confirms) << c.button;
        EXPECT_EQ(closes, c.closes) << c.button;
        EXPECT_TRUE(box->activeSelf()) << "the closing tween runs first";
        EXPECT_EQ(ui.StopTouchCount(), 1);
        // Long enough for the closing tween. Only now is the object inactive, its text emptied and
        // the blocker lowered.
        Run(0.4f);
        EXPECT_FALSE(box->activeSelf());
        EXPECT_EQ(ui.StopTouchCount(), 0) << c.button;
        EXPECT_EQ(TextOf(box)->text(), "");
    }
}

TEST_F(TipsBoxTest, ASecondClickOnABoxDoesNothing) {
    ui.ShowTips("确认吗？", -1, confirm, close);
    GameObject* box = OnlyBox();
    Run(0.4f);
    ASSERT_TRUE(ClickOn(box, "ConfirmBtn"));
    // The results of these clicks are left unchecked: what counts is that no further action runs
    // and the blocker is not lowered again, which would bring it to -1 and log the error.
    ClickOn(box, "ConfirmBtn");
    ClickOn(box, "CloseBtn");
    Run(0.4f);
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(ui.StopTouchCount(), 0) << "lowered once, not once per click";
    EXPECT_FALSE(eng::Log::Contains("StopTouchCount Error"));
}

TEST_F(TipsBoxTest, AutoCloseReturnsTheBoxInRealTimeWithoutRunningAnAction) {
    // Game time stands still, so only a timer on real time can close the box. The checks at 1.9 s
    // and 2.1 s enclose the 2 s asked for.
    eng::Time::set_timeScale(0);
    ui.ShowTips("自动关闭", 2, confirm, close);
    GameObject* box = OnlyBox();
    Run(1.9f);
    EXPECT_TRUE(box->activeSelf());
    Run(0.2f);
    EXPECT_FALSE(box->activeSelf());
    EXPECT_EQ(confirms + closes, 0);
    EXPECT_EQ(ui.StopTouchCount(), 0);
    // The time scale is static state, so it is put back at the end.
    eng::Time::set_timeScale(1);
}

TEST_F(TipsBoxTest, TwoBoxesAreOpenAtOnceAndEachKeepsItsOwnActions) {
    ui.TouchBlock(true);  // someone else's raise, kept throughout
    int firstConfirms = 0, secondCloses = 0;
    ui.ShowTips("第一个", -1, [&] { ++firstConfirms; }, {});
    ui.ShowTips("第二个", -1, {}, [&] { ++secondCloses; });
    auto boxes = OpenBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    // One raise from the test plus one for each of the two boxes. When both have closed, the
    // test's own raise must be what is left.
    EXPECT_EQ(ui.StopTouchCount(), 3);
    EXPECT_EQ(TextOf(boxes[1])->text(), "第二个") << "the newest lies on top";
    Run(0.4f);
    // The newer box is closed first, as it lies above the other.
    ASSERT_TRUE(ClickOn(boxes[1], "CloseBtn"));
    Run(0.4f);
    ASSERT_TRUE(ClickOn(boxes[0], "ConfirmBtn"));
    Run(0.4f);
    EXPECT_EQ(firstConfirms, 1);
    EXPECT_EQ(secondCloses, 1);
    EXPECT_EQ(ui.StopTouchCount(), 1) << "back to its former value";

    // A third box while two are open takes a new object from the pool.
    ui.ShowTips("a");
    ui.ShowTips("b");
    // The hub's pool is made with two boxes, so the third one shows that it grows when none is
    // idle.
    ui.ShowTips("c");
    EXPECT_EQ(OpenBoxes().size(), 3u);
    ui.TouchBlock(false);
}

TEST_F(TipsBoxTest, CloseDuringTheOpeningTweenSnapsOpenThenCloses) {
    ui.ShowTips("快关", -1, confirm, close);
    GameObject* box = OnlyBox();
    Run(0.1f);
    const float partway = box->transform().localScale().x;
    EXPECT_GT(partway, 0);
    // The limit is above 1 so that the opening may swing past full size on its way.
    EXPECT_LT(partway, 1.5f);
    // Invoked directly, so the result does not depend on where a half-grown button lies on screen.
    ButtonOf(box, "CloseBtn")->onClick.Invoke();
    EXPECT_EQ(closes, 1) << "the action runs at once";
    // One frame into the closing the scale must still be near 1. A closing tween that started from
    // the partway scale could miss that window.
    world.RunFrames(1);
    EXPECT_LT(box->transform().localScale().x, 1.01f);
    EXPECT_GT(box->transform().localScale().x, 0.9f) << "it closes from full size";
    Run(0.35f);
    EXPECT_FALSE(box->activeSelf());
    EXPECT_EQ(ui.StopTouchCount(), 0);
}

TEST_F(TipsBoxTest, AButtonDelayHoldsInRealTimeAlsoWhilePaused) {
    eng::Time::set_timeScale(0);
    // The last two arguments are the delays of the close and the confirm button, in that order:
    // close is held for 2.5 s, confirm is free at once.
    ui.ShowTips("看广告补充能量？", -1, confirm, close, 2.5f, 0);
    GameObject* box = OnlyBox();
    Run(0.4f);
    EXPECT_FALSE(ButtonOf(box, "CloseBtn")->interactable());
    EXPECT_TRUE(ButtonOf(box, "ConfirmBtn")->interactable());
    EXPECT_FALSE(ClickOn(box, "CloseBtn"));
    // 2.6 s in all, just past the delay, with game time still stopped.
    Run(2.2f);
    EXPECT_TRUE(ButtonOf(box, "CloseBtn")->interactable());
    ASSERT_TRUE(ClickOn(box, "CloseBtn"));
    Run(0.4f);
    EXPECT_EQ(closes, 1);
    // The component must be gone from the pooled button, or it would still be there when the box
    // is shown again.
    EXPECT_EQ(box->transform().Find("CloseBtn")->gameObject().GetComponent<ButtonActiveDelay>(),
              nullptr)
        << "the delay leaves with the showing";
    eng::Time::set_timeScale(1);
}

TEST_F(TipsBoxTest, AReusedBoxStartsClean) {
    // Confirm is held for 3 s, but the box is closed after 0.4 s, so the delay is still running
    // when the box goes back to the pool.
    ui.ShowTips("一段很长的文字", -1, confirm, close, 0, 3);
    GameObject* box = OnlyBox();
    auto* content = TextOf(box)->GetComponent<eng::RectTransform>();
    content->set_anchoredPosition({0, 400});  // scrolled down
    Run(0.4f);
    ASSERT_TRUE(ClickOn(box, "CloseBtn"));
    Run(0.4f);
    EXPECT_EQ(content->anchoredPosition().y, 0) << "scrolled back to the top";

    // The same object shows a later box: nothing of the last showing acts on it.
    GameObject* other = ShowOther();
    ui.ShowTips("第二次", -1, {}, {});
    // Makes sure the object really is the reused one; otherwise the checks below would say nothing
    // about leftovers.
    ASSERT_EQ(OpenBoxes().back(), box);
    EXPECT_TRUE(ButtonOf(box, "ConfirmBtn")->interactable()) << "no delay carried over";
    Run(0.4f);
    ASSERT_TRUE(ClickOn(box, "ConfirmBtn"));
    Run(0.4f);
    // This showing has no actions of its own, so a count of 1 here would mean the old confirm had
    // run. The one close is from the first showing.
    EXPECT_EQ(confirms, 0);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(ui.StopTouchCount(), 1) << "only the other box is open";
    ASSERT_TRUE(ClickOn(other, "CloseBtn"));
    Run(0.4f);
    EXPECT_EQ(ui.StopTouchCount(), 0);
}

TEST_F(TipsBoxTest, StaleCallbacksOfAnEarlierShowingNeverTouchTheNextOne) {
    // Auto-close while closing: the closing tween of that showing is dropped.
    ui.ShowTips("旧的", 0.5f, confirm, close);
    GameObject* box = OnlyBox();
    Run(0.4f);
    ASSERT_TRUE(ClickOn(box, "ConfirmBtn"));
    // 0.55 s after the showing began, so the 0.5 s auto-close falls into the closing tween started
    // at 0.4 s. Both would return the box, and it must go back just once.
    Run(0.15f);  // the auto-close comes while the box closes
    EXPECT_FALSE(box->activeSelf());
    GameObject* other = ShowOther();
    ui.ShowTips("新的", -1, {}, close);
    ASSERT_EQ(OpenBoxes().back(), box);
    // Longer than whatever was left of the old tween or timer, so either would have closed the new
    // box by now.
    Run(1);
    EXPECT_TRUE(box->activeSelf()) << "the old showing's tween and timer are gone";
    EXPECT_EQ(ui.StopTouchCount(), 2);
    ASSERT_TRUE(ClickOn(box, "CloseBtn"));
    Run(0.4f);
    ASSERT_TRUE(ClickOn(other, "ConfirmBtn"));
    Run(0.4f);
    // The confirm belongs to the first showing and the close to the second; each ran once.
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(ui.StopTouchCount(), 0);
}

TEST_F(TipsBoxTest, AKilledClosingTweenStillReturnsTheBox) {
    ui.ShowTips("关闭中", -1, confirm, close);
    GameObject* box = OnlyBox();
    Run(0.4f);
    ASSERT_TRUE(ClickOn(box, "CloseBtn"));
    // No frame runs after this, so the box has to be returned from within the kill itself, not by
    // a later update.
    eng::Tweens::KillAll();
    EXPECT_FALSE(box->activeSelf());
    EXPECT_EQ(ui.StopTouchCount(), 0);
}

TEST_F(TipsBoxTest, ABoxDestroyedWhileOpenGivesItsBlockBack) {
    ui.ShowTips("会被销毁", -1, confirm, close);
    GameObject* box = OnlyBox();
    // The box does not go back through the pool here, yet its raise must still be undone, and
    // neither action may run.
    GameObject::Destroy(box);
    Run(0.5f);
    EXPECT_EQ(ui.StopTouchCount(), 0);
    EXPECT_EQ(confirms + closes, 0);
}

TEST_F(TipsBoxTest, TheInstantBoxHasNoOpeningTween) {
    ui.ShowTipsInstant("立即显示", -1, confirm, close);
    GameObject* box = OnlyBox();
    EXPECT_EQ(box->transform().localScale(), eng::Vector3::One());
    // KillTweensOf tells how many tweens it ended, so 0 proves that none was running on the box.
    EXPECT_EQ(eng::Tweens::KillTweensOf(box), 0);
    ASSERT_TRUE(ClickOn(box, "ConfirmBtn"));
    Run(0.4f);
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(ui.StopTouchCount(), 0);
}

// Boxes asked for before the pool exists wait for it, without auto-close or delays.
TEST_F(HubFixture, ABoxRequestedBeforeThePoolExistsIsShownOnceItDoes) {
    // The canvas is made by hand instead of through MakeHub(), so the test gets hold of the
    // manager before its pool is ready.
    eng::GameObject* tpl = world.assets().LoadTemplate("UI/HubCanvas");
    canvas = GameObject::Instantiate(*tpl);
    UIManager& ui = *UIManager::Instance();
    ASSERT_FALSE(ui.IsTipsReady());
    int confirms = 0;
    // The times are chosen to show up if they were kept: the auto-close would fire within the
    // second run below, and the 5 s delays would still hold the buttons after it.
    ui.ShowTips(
        "早到的", 0.1f, [&] { ++confirms; }, {}, 5, 5);
    ui.ShowTipsInstant("第二个", -1, {}, {});
    // A waiting request does not block input; the blocker goes up when the box is shown.
    EXPECT_EQ(ui.StopTouchCount(), 0);
    EXPECT_TRUE(world.RunUntil([&] { return ui.StopTouchCount() == 2; }, 1));
    Run(1);
    int open = 0;
    for (eng::Transform* t : ui.TipsRoot.get()->children()) {
        auto* box = t->gameObject().GetComponent<TipsBox>();
        if (!box || !box->isShowing()) continue;
        ++open;
        auto* confirmBtn = t->Find("ConfirmBtn")->gameObject().GetComponent<eng::Button>();
        EXPECT_TRUE(confirmBtn->interactable()) << "no button delay";
    }
    EXPECT_EQ(open, 2) << "no auto-close either";
}

TEST_F(TipsBoxTest, ALongMessageGrowsItsTextAreaToScrollAndAShortOneGivesItBack) {
    ui.ShowTipsInstant("短");
    GameObject* box = OnlyBox();
    ASSERT_NE(box, nullptr);
    auto* area = TextOf(box)->GetComponent<eng::RectTransform>();
    // The height for a short message, taken as the measure for the other two showings.
    const float view = area->sizeDelta().y;
    ClickOn(box, "CloseBtn");
    Run(0.4f);

    std::string lines = "获得：";
    // Adds 12 lines to the first one, which gives the 13 used in the height check.
    for (int i = 0; i < 12; ++i) lines += "\n糖 5 个、";
    ui.ShowTipsInstant(lines);
    box = OnlyBox();
    ASSERT_NE(box, nullptr);
    // Box and text area are looked up again for each showing, since the pool may hand out another
    // object.
    area = TextOf(box)->GetComponent<eng::RectTransform>();
    const float size = static_cast<float>(TextOf(box)->fontSize());
    EXPECT_GT(area->sizeDelta().y, 13 * size) << "every line has room, so none is cut";
    EXPECT_GT(area->sizeDelta().y, view);
    ClickOn(box, "CloseBtn");
    Run(0.4f);

    ui.ShowTipsInstant("短");
    box = OnlyBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(TextOf(box)->GetComponent<eng::RectTransform>()->sizeDelta().y, view);
}
