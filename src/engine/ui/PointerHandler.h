#pragma once
// Pointer events as interface components receive them. A component that reacts to
// the pointer also derives from PointerHandler; the event system finds the first
// object, from the one under the pointer up through its parents, whose handlers
// take the kind of event.
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {

class GameObject;

enum class PointerEventKind { Down, Up, Click, Drag };

struct PointerEvent {
    PointerEventKind kind = PointerEventKind::Down;
    Vector2 position;       // where the pointer is, in screen pixels
    Vector2 pressPosition;  // where it went down
    Vector2 delta;          // movement since the last event of this press
    Ref<GameObject> hit;    // the raycast target under the pointer, if any
    Ref<GameObject> press;  // the object that took the press
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual bool HandlesPointer(PointerEventKind kind) const = 0;
    virtual void OnPointer(PointerEvent& e) = 0;
    // Selection moved away from this object (another press, or a press on nothing).
    virtual void OnDeselect() {}
};

}  // namespace eng
