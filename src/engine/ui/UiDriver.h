#pragma once
// Drives the interface in tests as a player would: each action is a real pointer
// at the centre of the target's rectangle, through the hit test, so a covered
// button is not clicked. Targets are object paths as GameObject::Find takes them
// ("Canvas/StorePanel/BuyBtn"). Each action returns false, and logs a line naming
// the action, the path and the reason, when the target is missing, inactive, not
// on a canvas, not interactable or covered (naming what covers it).
#include <string_view>

namespace eng {

class UiDriver {
public:
    // Press and release over the target.
    static bool Click(std::string_view path);
    // Press over the target and hold.
    static bool Press(std::string_view path);
    // Release the held pointer over the target.
    static bool Release(std::string_view path);
    // Moves the slider to a value (clamped like any other), as a drag would.
    static bool SetSlider(std::string_view path, float value);
    // Focuses the input field with a press, replaces its text as typing would
    // (limit and content type apply) and ends the edit.
    static bool EndEdit(std::string_view path, std::string_view text);
};

}  // namespace eng
