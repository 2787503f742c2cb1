/*
 * Passes every pointer event to Selectable first, then lets a click through to onClick only while
 * the button is interactable.
 */
#include "engine/ui/Button.h"

namespace eng {

bool Button::HandlesPointer(PointerEventKind kind) const {
    return kind == PointerEventKind::Click || Selectable::HandlesPointer(kind);
}

void Button::OnPointer(PointerEvent& e) {
    Selectable::OnPointer(e);
    if (e.kind == PointerEventKind::Click && IsInteractable()) onClick.Invoke();
}

}  // namespace eng
