// Which object takes the pointer, and what it does with it.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using namespace eng;
using uitest::UiFixture;

namespace {
// Every test starts with one canvas of default sort order, and coordinates are canvas units
// measured from its centre.
class HitTestTest : public UiFixture {
protected:
    HitTestTest() { canvas = MakeCanvas("Canvas"); }
    GameObject* canvas;
};
}  // namespace

// A covers x from -100 to 100 and B from -50 to 150, so they share x = 0, only A has -90, and 300
// lies outside both.
TEST_F(HitTestTest, LaterSiblingDrawsOnTopAndReorderingIsSeen) {
    Image* a = Picture("A", canvas, {0, 0}, {200, 200});
    Image* b = Picture("B", canvas, {50, 0}, {200, 200});
    EXPECT_EQ(HitAt({0, 0}), &b->gameObject());
    EXPECT_EQ(HitAt({-90, 0}), &a->gameObject()) << "only A lies there";
    // The first sibling is drawn first and so ends up below; A now wins the shared point although
    // neither rectangle moved.
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(HitAt({0, 0}), &a->gameObject());
    EXPECT_EQ(HitAt({300, 0}), nullptr);
}

TEST_F(HitTestTest, MovesMadeThroughTheTransformAreSeenAtOnce) {
    Image* a = Picture("A", canvas, {0, 0}, {100, 100});
    EXPECT_EQ(HitAt({0, 0}), &a->gameObject());
    a->transform().set_localPosition({300, 0, 0});
    EXPECT_EQ(HitAt({0, 0}), nullptr);
    EXPECT_EQ(HitAt({300, 0}), &a->gameObject());
    // The scale shrinks the 100 wide picture to 10, from x = 295 to 305. The point 330 would still
    // be inside at full size.
    a->transform().set_localScale({0.1f, 0.1f, 1});
    EXPECT_EQ(HitAt({330, 0}), nullptr);
}

// The canvases are created in the order Canvas, Over, Under, which differs from their sort order,
// so a hit test that went by creation would pick Bottom first.
TEST_F(HitTestTest, HigherCanvasSortOrderIsOnTopWhateverTheCreationOrder) {
    GameObject* over = MakeCanvas("Over", 5);
    GameObject* under = MakeCanvas("Under", -1);
    Image* top = Picture("Top", over, {0, 0}, {100, 100});
    Picture("Bottom", under, {0, 0}, {100, 100});
    Picture("Middle", canvas, {0, 0}, {100, 100});
    EXPECT_EQ(HitAt({0, 0}), &top->gameObject());
    // Now the default order of Canvas is the highest, followed by -1 for Under and -5 for Over.
    over->GetComponent<Canvas>()->set_sortOrder(-5);
    EXPECT_EQ(HitAt({0, 0})->name(), "Middle");
    // With its canvas inactive, Middle drops out and the next lower order, -1, takes the hit.
    canvas->SetActive(false);
    EXPECT_EQ(HitAt({0, 0})->name(), "Bottom");
}

TEST_F(HitTestTest, InvisibleCatcherBlocksWhatLiesBelowUnlessItIsNoRaycastTarget) {
    int clicks = 0;
    MakeButton("Btn", canvas, {0, 0}, {100, 40}, &clicks);
    Image* catcher = Picture("StopTouchBG", canvas, {0, 0}, {1280, 720});
    // Full transparency does not stop a picture from taking the pointer; only the raycastTarget
    // flag or inactivity does so here.
    catcher->set_color(Color::Clear());
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    catcher->set_raycastTarget(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    // The object is switched off before raycastTarget comes back on, so inactivity alone explains
    // why the next tap reaches the button.
    catcher->gameObject().SetActive(false);
    catcher->set_raycastTarget(true);
    Tap({0, 0});
    EXPECT_EQ(clicks, 2) << "an inactive catcher catches nothing";
}

TEST_F(HitTestTest, CanvasGroupThatDoesNotBlockRaycastsLetsClicksThroughItsWholeSubtree) {
    int below = 0, inside = 0;
    MakeButton("Below", canvas, {0, 0}, {100, 40}, &below);
    GameObject* overlay = Box("Overlay", canvas, {0, 0}, {400, 400});
    // With this image the overlay would take the tap itself, so the first tap shows that the group
    // frees its own object as well as the button inside.
    overlay->AddComponent<Image>();
    MakeButton("Inside", overlay, {0, 0}, {100, 40}, &inside);
    auto* group = overlay->AddComponent<CanvasGroup>();
    group->set_blocksRaycasts(false);
    Tap({0, 0});
    EXPECT_EQ(below, 1);
    EXPECT_EQ(inside, 0);
    group->set_blocksRaycasts(true);
    Tap({0, 0});
    EXPECT_EQ(inside, 1);
}

// Top covers Below completely. The sum of both counters must stay 0: Top may not fire, and the
// click may not fall through to Below either.
TEST_F(HitTestTest, NonInteractableButtonSwallowsTheClickButDoesNotFire) {
    int below = 0, top = 0;
    MakeButton("Below", canvas, {0, 0}, {100, 40}, &below);
    Button* b = MakeButton("Top", canvas, {0, 0}, {100, 40}, &top);
    b->set_interactable(false);
    Tap({0, 0});
    EXPECT_EQ(top + below, 0);
    EXPECT_FALSE(b->isPressed());

    // The button's own flag is restored first, so only the group can be what blocks the second
    // tap.
    b->set_interactable(true);
    b->gameObject().AddComponent<CanvasGroup>()->set_interactable(false);
    Tap({0, 0});
    EXPECT_EQ(top + below, 0) << "a group that forbids interaction does the same";
}

// A covers x from -150 to -50 and B from 50 to 150. The label lies inside A, so a press at -100
// lands on the text and must be handed on to the button.
TEST_F(HitTestTest, ClickNeedsPressAndReleaseOverTheSameButtonAndReachesItThroughItsLabel) {
    int a = 0, b = 0;
    Button* btnA = MakeButton("A", canvas, {-100, 0}, {100, 40}, &a);
    MakeButton("B", canvas, {100, 0}, {100, 40}, &b);
    auto* label = Box("Label", &btnA->gameObject(), {0, 0}, {80, 30})->AddComponent<Text>();
    label->set_text("确定");

    ui.PointerDown(Screen({-100, 0}));
    EXPECT_EQ(ui.pressed(), &btnA->gameObject()) << "the label passes the press to its button";
    EXPECT_TRUE(btnA->isPressed());
    ui.PointerUp(Screen({100, 0}));
    EXPECT_EQ(a + b, 0) << "released over another button";
    EXPECT_FALSE(btnA->isPressed());

    ui.PointerDown(Screen({-100, 0}));
    // The release point differs from the press point but is still within A, which is enough for a
    // click.
    ui.PointerUp(Screen({-120, 5}));
    EXPECT_EQ(a, 1);
}

// Add appends an entry and Set leaves exactly one for its kind. The recorded names also fix the
// order of events in a tap: Down, Up, then Click.
TEST_F(HitTestTest, EventTriggerEntriesFireByKindAndSetReplacesThemPerKind) {
    Image* img = Picture("MapImage", canvas, {0, 0}, {200, 100});
    auto* trigger = img->gameObject().AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    trigger->Add(PointerEventKind::Down, [&](PointerEvent&) { seen.push_back("down1"); });
    trigger->Add(PointerEventKind::Down, [&](PointerEvent&) { seen.push_back("down2"); });
    trigger->Add(PointerEventKind::Up, [&](PointerEvent&) { seen.push_back("up"); });
    trigger->Set(PointerEventKind::Click, [&](PointerEvent& e) { seen.push_back(e.hit->name()); });
    Tap({0, 0});
    EXPECT_EQ(seen, (std::vector<std::string>{"down1", "down2", "up", "MapImage"}));

    seen.clear();
    // This drops down1 and down2, while the Up and Click entries stay.
    trigger->Set(PointerEventKind::Down, [&](PointerEvent&) { seen.push_back("down3"); });
    EXPECT_EQ(trigger->Count(PointerEventKind::Down), 1u);
    Tap({0, 0});
    EXPECT_EQ(seen, (std::vector<std::string>{"down3", "up", "MapImage"}));
}

// The content is 600 high in a view of 200, which leaves 400 units of travel. Its centre runs from
// y = -200 with the top shown to y = 200 with the bottom shown.
TEST_F(HitTestTest, DraggingAScrollViewMovesItsContentAndCancelsTheButtonPress) {
    GameObject* view = Box("Scroll View", canvas, {0, 0}, {200, 200});
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->set_horizontal(false);
    GameObject* content = Box("Content", view, {0, -200}, {200, 600});  // top edge at the view's top
    scroll->set_content(content->GetComponent<RectTransform>());
    int clicks = 0;
    // Item sits at 250 in the content, which is -200 + 250 = 50 in the view, so it covers y from
    // 25 to 75 and takes the press at 60.
    MakeButton("Item", content, {0, 250}, {200, 50}, &clicks);
    ui.Layout();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "the top is shown";

    ui.PointerDown(Screen({0, 60}));
    ASSERT_EQ(ui.pressed()->name(), "Item");
    ui.PointerMove(Screen({0, 65}));
    EXPECT_EQ(ui.pressed()->name(), "Item") << "not yet a drag";
    // The pointer is now above the view, whose top is at 100, yet the drag goes on.
    ui.PointerMove(Screen({0, 160}));
    EXPECT_EQ(ui.pressed(), nullptr);
    ui.PointerUp(Screen({0, 160}));
    // The content moved up by 100 with the pointer, so Item lies under it again at the release. No
    // click comes because the drag cancelled the press, not because the pointer missed the button.
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content->GetComponent<RectTransform>()->anchoredPosition().y, -100, 1e-3f);
    // 100 of the 400 units are scrolled: 1 - 100 / 400 = 0.75.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-5f);

    scroll->set_verticalNormalizedPosition(0);
    EXPECT_NEAR(content->GetComponent<RectTransform>()->anchoredPosition().y, 200, 1e-3f) << "bottom shown";
    ui.PointerDown(Screen({0, 0}));
    ui.PointerMove(Screen({0, 500}));
    EXPECT_NEAR(content->GetComponent<RectTransform>()->anchoredPosition().y, 200, 1e-3f) << "stays in bounds";
    ui.PointerUp(Screen({0, 500}));
}
