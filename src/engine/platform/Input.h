#pragma once
// Keyboard, mouse, touch and typed-text state for the frame.
//
// The frontend (and tests) report changes through the Set/Add/Move/End calls at
// any time; BeginFrame, run once per frame by the world loop before Update, turns
// the queued changes into this frame's state. A "down" or "up" edge is true for
// exactly the one frame after the change. Each key, mouse button and finger
// changes at most once per frame: a press and release reported between two
// frames show as held for one frame and released the next, so a quick tap is
// never lost.
//
// Positions are screen pixels with the origin at the bottom left, y up.
#include <string>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/platform/InputMap.h"
#include "engine/platform/KeyCode.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = -1;
    Vector2 position;
    Vector2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Canceled;
};

class Input {
public:
    static constexpr int MouseButtonCount = 3;  // 0 left, 1 right, 2 middle

    // Keys. The name forms take KeyName texts ("space", "escape"); an unknown
    // name reads as not pressed, with one warning per name.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    // How often the key was pressed since the last frame, key repeats included:
    // every press counts, however many arrive between two frames.
    static int GetKeyPressCount(KeyCode key);
    static bool anyKey();      // a key or mouse button is held
    static bool anyKeyDown();  // a key or mouse button went down this frame

    // Named buttons and axes of the input map; unknown names read as 0 / false,
    // with one warning per name. Axes over keys give -1, 0 or 1 in both forms.
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    static void DefineButton(std::string name, ButtonBinding binding);
    static void DefineAxis(std::string name, AxisBinding binding);

    // Mouse / pointer. Buttons outside 0-2 read as not pressed.
    static Vector2 mousePosition();
    static Vector2 mouseDelta();        // pointer movement since the last frame
    static Vector2 mouseScrollDelta();  // wheel notches this frame
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // Touches, in the order the fingers went down. GetTouch outside
    // 0..touchCount()-1 gives a Canceled touch with finger id -1 and a warning.
    static int touchCount();
    static Touch GetTouch(int index);

    // UTF-8 text typed during the last frame.
    static const std::string& inputString();

    // Reporting changes (the frontend, tests).
    static void SetKey(KeyCode key, bool down);
    // The system repeating a held key: one more press for GetKeyPressCount only.
    static void RepeatKey(KeyCode key);
    static void SetMouseButton(int button, bool down);
    static void SetPointer(Vector2 position);
    static void AddScroll(Vector2 notches);
    static void AddTouch(int fingerId, Vector2 position);
    static void MoveTouch(int fingerId, Vector2 position);
    static void EndTouch(int fingerId);
    static void CancelTouch(int fingerId);
    static void AddText(std::string_view utf8);

    static void BeginFrame();
    // Everything released, queues emptied, the default input map back.
    static void Reset();
};

}  // namespace eng
