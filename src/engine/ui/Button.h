#pragma once
// A button: a press and a release over it make a click, which calls the onClick
// listeners while the button is interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Button : public Selectable {
public:
    UiEvent<> onClick;

    bool HandlesPointer(PointerEventKind kind) const override;
    void OnPointer(PointerEvent& e) override;
};

}  // namespace eng
