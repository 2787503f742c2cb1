/*
 * Covers small scene components: a paged dialogue, a turning show item, a mover, a disk spawner
 * and the talk dialog data. The component tests build their objects in code, set the public fields
 * and then use activation, clicks, messages or frames to drive them. Activation matters for two of
 * them, since the dialogue shows its first page when shown and both it and the show item reset
 * when hidden. The talk dialog test needs no scene object and works on parsed data.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "LevelFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "play/Dialogue.h"
#include "play/ShowItem.h"
#include "play/SimpleMove.h"
#include "play/SpawnInCircle.h"
#include "play/TalkDialog.h"

using eng::Vector3;

class ScenePropsTest : public LevelFixture {
protected:
    Dialogue& MakeDialogue(std::vector<std::string> pages, eng::Text** text, eng::Button** next) {
        eng::GameObject* box = eng::GameObject::Create("Dialogue");
        // The box stays inactive until its children and pages exist. Activating it earlier would
        // show a dialogue with nothing in it, and an empty dialogue hides itself.
        box->SetActive(false);
        eng::GameObject* bg = eng::GameObject::Create("BG", &box->transform());
        *text = eng::GameObject::Create("TalkText", &bg->transform())->AddComponent<eng::Text>();
        *next = eng::GameObject::Create("NextBtn", &bg->transform())->AddComponent<eng::Button>();
        Dialogue* d = box->AddComponent<Dialogue>();
        d->texts = std::move(pages);
        box->SetActive(true);
        return *d;
    }
};

TEST_F(ScenePropsTest, DialoguePagesHideAfterTheLastAndStartOverWhenShownAgain) {
    eng::Text* text = nullptr;
    eng::Button* next = nullptr;
    Dialogue& d = MakeDialogue({"a", "b", "c"}, &text, &next);
    EXPECT_EQ(text->text(), "a");
    // Two clicks lead from "a" to "c". The third finds no further page and hides the box.
    next->onClick.Invoke();
    next->onClick.Invoke();
    EXPECT_EQ(text->text(), "c");
    next->onClick.Invoke();
    EXPECT_FALSE(d.gameObject().activeSelf());
    d.gameObject().SetActive(true);
    EXPECT_EQ(text->text(), "a");
    next->onClick.Invoke();
    d.gameObject().SetActive(false);  // hidden from outside mid-way
    // Checked while the box is still hidden, so the reset belongs to hiding and does not wait for
    // the next showing.
    EXPECT_EQ(d.pageIndex, 0);
    EXPECT_EQ(text->text(), "a");

    eng::Text* t2 = nullptr;
    eng::Button* n2 = nullptr;
    Dialogue& empty = MakeDialogue({}, &t2, &n2);
    EXPECT_FALSE(empty.gameObject().activeSelf());
}

TEST_F(ScenePropsTest, ShowItemTurnsAQuarterTurnASecondAndReturnsToItsStartPose) {
    eng::GameObject* go = eng::GameObject::Create("Item");
    go->transform().set_position({1, 2, 3});
    ShowItem* item = go->AddComponent<ShowItem>();
    // A speed of 2 gives 180 degrees a second, so one unit of speed is a quarter turn a second.
    item->rotateSpeed = 2;
    world->RunFrames(1);
    const eng::Quaternion start = go->transform().rotation();
    Run(0.5f);
    const Vector3 f = go->transform().forward();
    // A quarter turn about the vertical axis puts forward on the x axis; the absolute value
    // accepts either direction of turning.
    EXPECT_NEAR(std::fabs(f.x), 1, 0.05f);  // half a turn a second: a quarter turn in half a second
    // The object is moved away by hand because turning alone leaves the position unchanged, and
    // the return to the start position would go untested.
    go->transform().set_position({9, 9, 9});
    go->SetActive(false);
    EXPECT_EQ(go->transform().position(), Vector3(1, 2, 3));
    EXPECT_NEAR(eng::Quaternion::Dot(go->transform().rotation(), start), 1, 1e-5f);
}

TEST_F(ScenePropsTest, SimpleMoveTravelsAlongItsOwnAxes) {
    eng::GameObject* go = eng::GameObject::Create("Mover");
    go->transform().set_rotation(eng::Quaternion::Euler(0, 90, 0));
    SimpleMove* m = go->AddComponent<SimpleMove>();
    // The direction is not normalised: its length of 2 times the speed of 3 gives 6 units a
    // second. The 90 degree turn maps local z onto world x, so one second ends near x 6.
    m->dir = {0, 0, 2};
    m->moveSpeed = 3;
    Run(0.5f);
    EXPECT_EQ(go->transform().position(), Vector3::Zero());
    go->SendMessage("StartMove");  // as a scene event starts it
    Run(1);
    EXPECT_NEAR(go->transform().position().x, 6, 0.15f);
    EXPECT_NEAR(go->transform().position().z, 0, 1e-3f);
}

TEST_F(ScenePropsTest, SpawnInCircleMakesWholeCopiesOnTheDiskOnce) {
    eng::GameObject* tpl = eng::GameObject::Create("Rock");
    tpl->SetActive(false);
    eng::GameObject* parent = eng::GameObject::Create("Field");
    eng::GameObject* go = eng::GameObject::Create("Spawner", &parent->transform());
    go->transform().set_position({5, 1, 5});
    SpawnInCircle* s = go->AddComponent<SpawnInCircle>();
    s->Radius = 4;
    // A fractional amount counts up, so 2.5 makes three copies. An amount of 0 makes none, but
    // still has to clear the DoIt flag.
    struct Case {
        float amount;
        int copies;
    } cases[] = {{2.5f, 3}, {3, 3}, {0, 0}};
    for (const Case& c : cases) {
        const int before = parent->transform().childCount();
        s->Template = tpl;
        s->Amount = c.amount;
        s->DoIt = true;
        // Two frames are run so that a request carried out a second time would show up as extra
        // copies.
        world->RunFrames(2);
        EXPECT_FALSE(s->DoIt);
        EXPECT_EQ(parent->transform().childCount() - before, c.copies) << c.amount;
    }
    // Child 0 is the spawner itself, so the copies begin at 1. They are its siblings under the
    // parent and lie at its height, within the radius of 4 plus a little rounding room.
    for (int i = 1; i < parent->transform().childCount(); ++i) {
        const Vector3 p = parent->transform().GetChild(i)->position();
        EXPECT_FLOAT_EQ(p.y, 1);
        EXPECT_LE(Vector3::Distance(p, {5, 1, 5}), 4.001f);
    }
    // Without a template the request must still be used up, or it would be retried frame after
    // frame.
    s->Template = nullptr;
    s->DoIt = true;
    world->RunFrames(1);
    EXPECT_FALSE(s->DoIt);
}

TEST_F(ScenePropsTest, TalkDialogsOfBothModesLoad) {
    for (int mode : {0, 1}) {
        std::optional<TalkDialog> t = TalkDialog::LoadForMode(mode);
        ASSERT_TRUE(t) << mode;
        ASSERT_FALSE(t->DialogList.empty());
        EXPECT_EQ(t->DialogList.front().Person, 0);
        EXPECT_EQ(t->DialogList.back().Action, DialogAction::AllDialogClose);
    }
    // Of the three entries, the first has an unknown action and is dropped with a log line, and
    // the bare 3 is no object and is dropped too. The last has no action at all, which is allowed,
    // so it alone remains.
    TalkDialog bad = TalkDialog::FromJson(nlohmann::json::parse(R"({"DialogList": [{"Action": 9}, 3, {"Text": "x"}]})"), "t");
    ASSERT_EQ(bad.DialogList.size(), 1u);
    EXPECT_EQ(bad.DialogList[0].Text, "x");
    EXPECT_TRUE(eng::Log::Contains("unknown dialog action 9"));
}
