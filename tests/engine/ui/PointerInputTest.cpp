// The interface follows the frame's mouse, touches and typed text.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/platform/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"

using namespace eng;
using uitest::UiFixture;

namespace {
class PointerInputTest : public UiFixture {
protected:
    PointerInputTest() { canvas = MakeCanvas("Canvas"); }
    GameObject* canvas;
};
}  // namespace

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
    Input::SetPointer(Screen({300, 0}));  // released off the button
    Input::SetMouseButton(0, false);
    world.RunFrames(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerInputTest, FirstFingerDrivesThePointerAndACancelledTouchClicksNothing) {
    int clicks = 0;
    MakeButton("JumpBtn", canvas, {-300, 0}, {100, 100}, &clicks);
    auto* slider = Picture("BGMVolumeSlider", canvas, {200, 0}, {200, 40})->gameObject().AddComponent<Slider>();

    Input::AddTouch(1, Screen({200, 0}));  // on the slider's middle
    Input::AddTouch(2, Screen({-300, 0}));  // a second finger on the button is not the pointer
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    Input::MoveTouch(1, Screen({250, 0}));
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    Input::EndTouch(1);
    Input::EndTouch(2);
    world.RunFrames(2);
    EXPECT_EQ(clicks, 0);

    Input::AddTouch(3, Screen({-300, 0}));
    world.RunFrames(1);
    Input::CancelTouch(3);
    world.RunFrames(2);
    EXPECT_EQ(clicks, 0);
    Input::AddTouch(4, Screen({-300, 0}));
    world.RunFrames(1);
    Input::EndTouch(4);
    world.RunFrames(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerInputTest, TypedTextBackspaceAndReturnEditTheFocusedField) {
    auto* field = Picture("CommandInput", canvas, {0, 0}, {300, 40})->gameObject().AddComponent<InputField>();
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& t) { ended = t; });
    Tap({0, 0});
    Input::AddText("金币");
    world.RunFrames(1);
    Input::SetKey(KeyCode::Backspace, true);
    world.RunFrames(1);
    Input::SetKey(KeyCode::Backspace, false);
    Input::AddText("+100");
    world.RunFrames(1);
    Input::SetKey(KeyCode::Return, true);
    world.RunFrames(1);
    EXPECT_EQ(ended, "金+100");
    EXPECT_FALSE(field->isFocused());
}
