// The interface follows the frame's mouse, touches and typed text.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/platform/Input.h"
#include <map>

#include "engine/ui/EventTrigger.h"
#include "engine/ui/InputField.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/Slider.h"

using namespace eng;
using uitest::UiFixture;

namespace {
// Input is queued through the static Input calls and takes effect when world.RunFrames runs, so
// each step sets the input first and then runs frames.
class PointerInputTest : public UiFixture {
protected:
    PointerInputTest() { canvas = MakeCanvas("Canvas"); }
    GameObject* canvas;
};
}  // namespace

// A press and a release that arrive together are spread over two frames, so the button is seen
// pressed in the first and clicks in the second.
TEST_F(PointerInputTest, MouseButtonPressAndReleaseClickAcrossFrames) {
    int clicks = 0;
    Button* b = MakeButton("StartGameBtn", canvas, {0, 0}, {200, 80}, &clicks);
    Input::SetPointer(Screen({10, 10}));
    Input::SetMouseButton(0, true);
    Input::SetMouseButton(0, false);  // a quick tap between two frames
    world.RunFrames(1);
    EXPECT_TRUE(b->isPressed());
    EXPECT_EQ(clicks, 0);
    world.RunFrames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(b->isPressed());

    Input::SetMouseButton(0, true);
    world.RunFrames(1);
    // The button ends at x = 100, so the release at 300 is off it and the count stays at 1.
    Input::SetPointer(Screen({300, 0}));  // released off the button
    Input::SetMouseButton(0, false);
    world.RunFrames(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerInputTest, FirstFingerDrivesThePointerAndACancelledTouchClicksNothing) {
    int clicks = 0;
    MakeButton("JumpBtn", canvas, {-300, 0}, {100, 100}, &clicks);
    // The slider is 200 wide around x = 200 and so runs from 100 to 300. A touch at 200 gives 0.5
    // and one at 250 gives 0.75.
    auto* slider = Picture("BGMVolumeSlider", canvas, {200, 0}, {200, 40})->gameObject().AddComponent<Slider>();

    Input::AddTouch(1, Screen({200, 0}));  // on the slider's middle
    Input::AddTouch(2, Screen({-300, 0}));  // a second finger on the button is not the pointer
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    Input::MoveTouch(1, Screen({250, 0}));
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    Input::EndTouch(1);
    // The second finger is lifted over the button, but it never became the pointer, so no click
    // follows.
    Input::EndTouch(2);
    world.RunFrames(2);
    EXPECT_EQ(clicks, 0);

    Input::AddTouch(3, Screen({-300, 0}));
    world.RunFrames(1);
    // The touch is over the button when it is cancelled; only the way it ends keeps it from
    // clicking.
    Input::CancelTouch(3);
    world.RunFrames(2);
    EXPECT_EQ(clicks, 0);
    // The same touch, ended normally, does click. This shows that the zero above is due to the
    // cancel and not to a missed button.
    Input::AddTouch(4, Screen({-300, 0}));
    world.RunFrames(1);
    Input::EndTouch(4);
    world.RunFrames(2);
    EXPECT_EQ(clicks, 1);
}

// Each step gets its own frame, so the text is in the field before Backspace acts on it.
TEST_F(PointerInputTest, TypedTextBackspaceAndReturnEditTheFocusedField) {
    auto* field = Picture("CommandInput", canvas, {0, 0}, {300, 40})->gameObject().AddComponent<InputField>();
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& t) { ended = t; });
    // The tap gives the field the focus that typed text and keys need.
    Tap({0, 0});
    Input::AddText("金币");
    world.RunFrames(1);
    // One Backspace removes one whole character, not one byte: each of the two characters takes
    // three bytes in UTF-8, and the first must survive intact.
    Input::SetKey(KeyCode::Backspace, true);
    world.RunFrames(1);
    Input::SetKey(KeyCode::Backspace, false);
    Input::AddText("+100");
    world.RunFrames(1);
    // Return ends the edit, which reports the text to onEndEdit and takes the focus away.
    Input::SetKey(KeyCode::Return, true);
    world.RunFrames(1);
    EXPECT_EQ(ended, "金+100");
    EXPECT_FALSE(field->isFocused());
}

TEST_F(PointerInputTest, EveryBackspacePressCountsHoweverManyArriveInAFrame) {
    auto* field = Picture("CommandInput", canvas, {0, 0}, {300, 40})->gameObject().AddComponent<InputField>();
    Tap({0, 0});
    // 26 letters less 12 taps leave 14, which is a to n.
    field->set_text("abcdefghijklmnopqrstuvwxyz");
    for (int i = 0; i < 12; ++i) {  // twelve quick taps between two frames
        Input::SetKey(KeyCode::Backspace, true);
        Input::SetKey(KeyCode::Backspace, false);
    }
    world.RunFrames(1);
    EXPECT_EQ(field->text(), "abcdefghijklmn");
    // Twelve taps are 24 changes of the key's state, so 30 frames are enough to play them all out.
    // The deletions were counted at once and must not be counted again here.
    world.RunFrames(30);  // the key's state plays the taps out one change a frame
    EXPECT_EQ(field->text(), "abcdefghijklmn") << "which deletes nothing more";

    Input::SetKey(KeyCode::Backspace, true);  // held: the system repeats it
    // One press and two repeats delete three letters, from 14 to 11. A repeat is no release, so
    // the key still reads as down afterwards.
    Input::RepeatKey(KeyCode::Backspace);
    Input::RepeatKey(KeyCode::Backspace);
    world.RunFrames(1);
    EXPECT_EQ(field->text(), "abcdefghijk");
    EXPECT_TRUE(Input::GetKey(KeyCode::Backspace));
}

namespace {
// Widgets that keys press; each counts the presses, releases and clicks it gets.
class KeyShortcutTest : public PointerInputTest {
protected:
    struct Pressed {
        int down = 0, up = 0, clicks = 0;
    };
    // Kick is defined here because the tests need a button on J.
    KeyShortcutTest() { Input::DefineButton("Kick", {{KeyCode::J}}); }
    // The listeners keep a reference to the counter in the map. A std::map does not move its
    // elements when more are added, so earlier references stay valid. Names must differ within a
    // test, or two widgets would share one counter.
    Pressed& KeyButton(GameObject* parent, const std::string& name, const char* key, Vector2 centre) {
        Pressed& p = counts[name];
        Image* img = Picture(name, parent, centre, {100, 100});
        img->gameObject().AddComponent<Button>()->onClick.AddListener([&p] { ++p.clicks; });
        auto* trigger = img->gameObject().AddComponent<EventTrigger>();
        trigger->Add(PointerEventKind::Down, [&p](PointerEvent&) { ++p.down; });
        trigger->Add(PointerEventKind::Up, [&p](PointerEvent&) { ++p.up; });
        img->gameObject().AddComponent<KeyShortcut>()->button = key;
        return p;
    }
    // One change per frame keeps the counters easy to follow: after the call the press or release
    // has been handled.
    void Key(KeyCode k, bool down) {
        Input::SetKey(k, down);
        world.RunFrames(1);
    }
    std::map<std::string, Pressed> counts;
};
}  // namespace

// The two widgets lie far apart and their presses overlap in time: J is down before Space and goes
// up after it. With a single shared pointer the second press would disturb the first.
TEST_F(KeyShortcutTest, EachKeyIsAFingerOfItsOwnOnItsWidget) {
    Pressed& jump = KeyButton(canvas, "JumpBtn", "Jump", {400, -200});
    Pressed& kick = KeyButton(canvas, "KickBtn", "Kick", {-400, -200});
    Key(KeyCode::J, true);
    EXPECT_EQ(kick.down, 1);
    Key(KeyCode::Space, true);  // jump while the kick is held
    EXPECT_EQ(jump.down, 1);
    Key(KeyCode::Space, false);
    EXPECT_EQ(jump.up, 1);
    EXPECT_EQ(jump.clicks, 1) << "a finger lifted over the button clicks it";
    EXPECT_EQ(kick.up, 0) << "the kick is still held";
    world.RunFrames(3);
    EXPECT_EQ(kick.down, 1) << "holding is one press";
    Key(KeyCode::J, false);
    EXPECT_EQ(kick.up, 1);
    EXPECT_EQ(kick.clicks, 1);
}

TEST_F(KeyShortcutTest, OnlyTheTopmostReachableWidgetOfAButtonTakesThePress) {
    // In draw order: a corner button, a button that the panel covers, the panel and its close button.
    Pressed& corner = KeyButton(canvas, "PauseBtn", "Cancel", {500, 300});
    // It covers x from -150 to -50 and y from -50 to 50, all inside the panel, which reaches 300
    // to each side and 200 up and down. The corner button at (500, 300) stays clear of the panel.
    Pressed& covered = KeyButton(canvas, "UnderPanelBtn", "Cancel", {-100, 0});
    GameObject* panel = &Picture("Panel", canvas, {0, 0}, {600, 400})->gameObject();
    // Being a child of the panel, it is drawn over it and goes away with it.
    Pressed& close = KeyButton(panel, "CloseBtn", "Cancel", {240, 140});
    auto escape = [&] {
        Key(KeyCode::Escape, true);
        Key(KeyCode::Escape, false);
    };
    escape();
    EXPECT_EQ(close.clicks, 1);
    EXPECT_EQ(corner.down + covered.down, 0);

    panel->SetActive(false);  // closed: of the two left, the later drawn is on top
    escape();
    EXPECT_EQ(covered.clicks, 1);
    EXPECT_EQ(corner.down, 0);

    Picture("Blocker", canvas, {0, 0}, {1280, 720});  // nothing is reachable under it
    escape();
    // The 2 are the earlier presses of the close button and of the covered one; the last Escape
    // added none.
    EXPECT_EQ(corner.down + covered.down + close.down, 2);
}
