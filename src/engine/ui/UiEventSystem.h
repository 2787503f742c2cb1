#pragma once
// Turns the pointer into interface events. Once a frame, after Update, it reads
// eng::Input: the left mouse button, or the first finger down, drives the one
// pointer; typed text, every Backspace press (key repeats included) and Return
// go to the focused input field; input-map buttons press the widgets their
// KeyShortcut binds them to.
// PointerDown, PointerMove and PointerUp do the same directly (the test driver
// uses them). Points are screen pixels, origin at the lower-left corner, y up;
// the screen is the platform display's.
//
// A press goes to the first object, from the topmost raycast target under the
// pointer up through its parents, that takes presses (or else clicks). The
// release goes to that same object, and a click follows when the release is over
// an object whose click handler is that same object. Moving the pointer far
// enough while pressed starts a drag on the first object up the chain that takes
// drags; when that is another object (a scroll view behind a button), the press
// ends there without a click. A press on no interface object goes on as a ray
// from the main camera through the pointer: the nearest collider's object (or
// its first parent with a handler) gets the Down event.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/System.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiDrawList.h"

namespace eng {

class UiEventSystem : public System {
public:
    // How far (pixels) the pointer moves while pressed before it drags.
    static constexpr float kDragThreshold = 10;

    static Vector2 screenSize();

    // The draw list, brought up to date with the hierarchy and laid out now.
    const UiDrawList& Layout();
    // The topmost raycast target at a screen point, or nullptr.
    GameObject* RaycastTarget(Vector2 screenPoint);
    // The centre of the object on the screen, when a pointer there reaches the
    // object (nothing covers it); else nothing.
    std::optional<Vector2> ReachablePoint(GameObject& go);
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

    // Reads the frame's pointer, touches and typed text.
    void AfterUpdate() override;
    // Lays out for drawing.
    void AfterLateUpdate() override { Layout(); }

private:
    enum class Source { None, Mouse, Touch };
    void ReadPointer();
    void ReadTouches();
    void PressCollider(Vector2 screenPoint);
    // Presses and releases of the KeyShortcut widgets.
    void ReadKeyShortcuts();
    void PressShortcut(const std::string& button, GameObject& widget, Vector2 at);

    template <class Accept, class Fn>
    static void ForEachHandler(GameObject& target, Accept accept, Fn fn);
    void Send(GameObject& target, PointerEvent& e);
    PointerEvent Event(PointerEventKind kind, Vector2 p, GameObject* hit) const;
    void EndPress(Vector2 p, bool allowClick);

    UiDrawList list_;
    Source source_ = Source::None;
    int finger_ = -1;
    bool down_ = false;
    bool dragging_ = false;
    Vector2 pressPos_, lastPos_;
    Ref<GameObject> press_, drag_, selected_;
    // A key holding a widget down: the button, the object that took the press
    // and the point pressed.
    struct KeyPress {
        std::string button;
        Ref<GameObject> press;
        Vector2 at;
    };
    std::vector<KeyPress> keyPresses_;
};

}  // namespace eng
