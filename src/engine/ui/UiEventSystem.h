#pragma once
// Turns the pointer into interface events. The frontend (or a test) reports the
// pointer in screen pixels, origin at the lower-left corner, y upwards:
// PointerDown, PointerMove, PointerUp. Typed text goes to the focused input field.
//
// A press goes to the first object, from the topmost raycast target under the
// pointer up through its parents, that takes presses (or else clicks). The
// release goes to that same object, and a click follows when the release is over
// an object whose click handler is that same object. Moving the pointer far
// enough while pressed starts a drag on the first object up the chain that takes
// drags; when that is another object (a scroll view behind a button), the press
// ends there without a click.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/System.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiDrawList.h"

namespace eng {

class UiEventSystem : public System {
public:
    // How far (pixels) the pointer moves while pressed before it drags.
    static constexpr float kDragThreshold = 10;

    Vector2 screenSize() const { return screen_; }
    void SetScreenSize(Vector2 size);

    // The draw list, brought up to date with the hierarchy and laid out now.
    const UiDrawList& Layout();
    // The topmost raycast target at a screen point, or nullptr.
    GameObject* RaycastTarget(Vector2 screenPoint);
    // The first object from `from` up through its parents with a handler that
    // takes that kind of event, or nullptr.
    static GameObject* HandlerFor(GameObject* from, PointerEventKind kind);

    void PointerDown(Vector2 screenPoint);
    void PointerMove(Vector2 screenPoint);
    void PointerUp(Vector2 screenPoint);
    bool isPointerDown() const { return down_; }
    GameObject* pressed() const { return press_.get(); }
    // The widget that was pressed last (an input field keeps the focus).
    GameObject* selected() const { return selected_.get(); }
    void Select(GameObject* go);

    // Keyboard, for the focused input field.
    void TypeText(std::string_view text);
    void Backspace();
    void Submit();

    void AfterLateUpdate() override { Layout(); }

private:
    void Send(GameObject& target, PointerEvent& e);
    PointerEvent Event(PointerEventKind kind, Vector2 p, GameObject* hit) const;
    void EndPress(Vector2 p, bool allowClick);

    Vector2 screen_{1280, 720};
    UiDrawList list_;
    bool down_ = false;
    bool dragging_ = false;
    Vector2 pressPos_, lastPos_;
    Ref<GameObject> press_, drag_, selected_;
};

}  // namespace eng
