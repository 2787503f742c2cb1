#include "engine/platform/Input.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace eng {
namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Log::Clear();
    }
    void TearDown() override { Input::Reset(); }
};

struct KeyFrame {
    bool held, down, up;
};

KeyFrame ReadKey(KeyCode k) { return {Input::GetKey(k), Input::GetKeyDown(k), Input::GetKeyUp(k)}; }

void ExpectKey(KeyCode k, KeyFrame want, int frame) {
    const KeyFrame got = ReadKey(k);
    EXPECT_EQ(got.held, want.held) << "frame " << frame;
    EXPECT_EQ(got.down, want.down) << "frame " << frame;
    EXPECT_EQ(got.up, want.up) << "frame " << frame;
}

TEST_F(InputTest, KeyEdgesLastExactlyOneFrame) {
    Input::SetKey(KeyCode::W, true);
    ExpectKey(KeyCode::W, {false, false, false}, 0);  // nothing until the frame begins
    const KeyFrame frames[] = {{true, true, false}, {true, false, false}, {true, false, false}};
    for (int f = 0; f < 3; ++f) {
        Input::BeginFrame();
        ExpectKey(KeyCode::W, frames[f], f + 1);
    }
    Input::SetKey(KeyCode::W, true);  // a repeat changes nothing
    Input::BeginFrame();
    ExpectKey(KeyCode::W, {true, false, false}, 4);
    Input::SetKey(KeyCode::W, false);
    Input::BeginFrame();
    ExpectKey(KeyCode::W, {false, false, true}, 5);
    Input::BeginFrame();
    ExpectKey(KeyCode::W, {false, false, false}, 6);
    ExpectKey(KeyCode::C, {false, false, false}, 6);
}

TEST_F(InputTest, TapWithinOneFrameIsHeldForAFrameThenReleased) {
    Input::SetKey(KeyCode::Space, true);
    Input::SetKey(KeyCode::Space, false);
    Input::SetKey(KeyCode::Space, true);
    Input::SetMouseButton(0, true);
    Input::SetMouseButton(0, false);
    const KeyFrame frames[] = {{true, true, false}, {false, false, true}, {true, true, false}, {true, false, false}};
    for (int f = 0; f < 4; ++f) {
        Input::BeginFrame();
        ExpectKey(KeyCode::Space, frames[f], f + 1);
    }
    // The mouse click went through the same frames: down, then up.
    Input::Reset();
    Input::SetMouseButton(0, true);
    Input::SetMouseButton(0, false);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, KeysByNameAndAnyKey) {
    EXPECT_FALSE(Input::anyKey());
    Input::SetKey(KeyCode::Escape, true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKey("escape"));
    EXPECT_TRUE(Input::GetKeyDown("Escape"));
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_TRUE(Input::anyKey());
    Input::BeginFrame();
    EXPECT_FALSE(Input::anyKeyDown());
    EXPECT_TRUE(Input::anyKey());

    EXPECT_FALSE(Input::GetKey("no such key"));
    EXPECT_FALSE(Input::GetKey("no such key"));
    EXPECT_EQ(Log::Count("unknown key name"), 1u);  // once, not every frame

    EXPECT_EQ(KeyFromName("left shift"), KeyCode::LeftShift);
    EXPECT_EQ(KeyFromName("1"), KeyCode::Alpha1);
    EXPECT_EQ(KeyName(KeyCode::UpArrow), "up");
    EXPECT_FALSE(KeyFromName(""));
    for (int i = 1; i < KeyCodeCount; ++i)
        EXPECT_EQ(KeyFromName(KeyName(static_cast<KeyCode>(i))), static_cast<KeyCode>(i)) << i;

    Input::Reset();
    Input::SetMouseButton(1, true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::anyKeyDown());  // mouse buttons count as keys here
}

TEST_F(InputTest, ButtonsAndAxesOfTheDefaultMap) {
    Input::SetKey(KeyCode::Space, true);
    Input::SetKey(KeyCode::A, true);
    Input::SetKey(KeyCode::UpArrow, true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetButton("Jump"));
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);

    Input::SetKey(KeyCode::D, true);  // both directions cancel out
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetButtonDown("Jump"));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);

    // A button with two controls: the second press is not a new "down", and
    // "up" comes only when the last one is released.
    Input::SetMouseButton(0, true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetButtonDown("Fire1"));
    Input::SetKey(KeyCode::LeftControl, true);
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetButtonDown("Fire1"));
    Input::SetMouseButton(0, false);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetButton("Fire1"));
    EXPECT_FALSE(Input::GetButtonUp("Fire1"));
    Input::SetKey(KeyCode::LeftControl, false);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetButtonUp("Fire1"));

    EXPECT_FALSE(Input::GetButton("Dance"));
    EXPECT_EQ(Input::GetAxis("Sideways"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Sideways"), 0.0f);
    EXPECT_EQ(Log::Count("no button named \"Dance\""), 1u);
    EXPECT_EQ(Log::Count("no axis named \"Sideways\""), 1u);

    Input::DefineButton("Dance", {{KeyCode::K}});
    Input::SetKey(KeyCode::K, true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetButtonDown("Dance"));
}

TEST_F(InputTest, PointerMotionWheelAndTheirAxes) {
    Input::SetPointer({100, 50});
    Input::BeginFrame();
    Input::SetPointer({130, 40});
    Input::AddScroll({0, 1});
    Input::AddScroll({0, 2});
    Input::BeginFrame();
    EXPECT_EQ(Input::mousePosition(), Vector2(130, 40));
    EXPECT_EQ(Input::mouseDelta(), Vector2(30, -10));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.0f);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.3f);
    Input::BeginFrame();
    EXPECT_EQ(Input::mouseDelta(), Vector2(0, 0));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));

    Input::SetMouseButton(3, true);
    EXPECT_TRUE(Log::Contains("mouse button 3"));
    EXPECT_FALSE(Input::GetMouseButton(3));
    EXPECT_FALSE(Input::GetMouseButton(-1));
}

TEST_F(InputTest, TouchPhasesFollowTheFingers) {
    Input::AddTouch(7, {10, 10});
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    Input::AddTouch(3, {50, 50});
    Input::MoveTouch(7, {15, 12});
    Input::MoveTouch(7, {20, 14});
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    const Touch first = Input::GetTouch(0);
    EXPECT_EQ(first.phase, TouchPhase::Moved);
    EXPECT_EQ(first.position, Vector2(20, 14));
    EXPECT_EQ(first.deltaPosition, Vector2(10, 4));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

    Input::EndTouch(7);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(0, 0));

    Input::CancelTouch(3);
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);

    const Touch none = Input::GetTouch(0);
    EXPECT_EQ(none.fingerId, -1);
    EXPECT_TRUE(Log::Contains("no touch at index 0"));
}

TEST_F(InputTest, QuickTouchShowsBeganThenEnded) {
    Input::AddTouch(1, {5, 5});
    Input::EndTouch(1);
    Input::AddTouch(1, {6, 6});  // the same finger again, after it was lifted
    const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Stationary};
    for (int f = 0; f < 4; ++f) {
        Input::BeginFrame();
        ASSERT_EQ(Input::touchCount(), 1) << f;
        EXPECT_EQ(Input::GetTouch(0).phase, phases[f]) << f;
    }
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(6, 6));
}

TEST_F(InputTest, BadFingerEventsAreIgnoredWithAWarning) {
    Input::MoveTouch(4, {1, 1});
    Input::EndTouch(5);
    Input::AddTouch(6, {0, 0});
    Input::AddTouch(6, {9, 9});
    Input::BeginFrame();
    EXPECT_TRUE(Log::Contains("finger 4 is not down"));
    EXPECT_TRUE(Log::Contains("finger 5 is not down"));
    EXPECT_TRUE(Log::Contains("finger 6 is already down"));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(0, 0));
}

TEST_F(InputTest, TypedTextBelongsToOneFrame) {
    Input::AddText("ab");
    Input::AddText("中文");
    EXPECT_EQ(Input::inputString(), "");
    Input::BeginFrame();
    EXPECT_EQ(Input::inputString(), "ab中文");
    Input::BeginFrame();
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, ResetReleasesEverything) {
    Input::SetKey(KeyCode::A, true);
    Input::AddTouch(1, {0, 0});
    Input::DefineButton("Jump", {{KeyCode::J}});
    Input::BeginFrame();
    Input::SetKey(KeyCode::B, true);  // still queued
    Input::Reset();
    Input::BeginFrame();
    EXPECT_FALSE(Input::anyKey());
    EXPECT_EQ(Input::touchCount(), 0);
    Input::SetKey(KeyCode::Space, true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetButton("Jump"));  // default map is back
}

}  // namespace
}  // namespace eng
