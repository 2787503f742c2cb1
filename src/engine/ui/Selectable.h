#pragma once
// Base of the widgets a player operates (button, toggle, slider, input field).
// A widget that is not interactable, or lies under a canvas group that is not,
// still takes the pointer (nothing behind it is reached) but does nothing.
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiBehaviour.h"

namespace eng {

class Selectable : public UiBehaviour, public PointerHandler {
public:
    bool interactable() const { return interactable_; }
    void set_interactable(bool on);
    // Interactable itself and under no canvas group that forbids it.
    bool IsInteractable() const;
    // Held down by the pointer, for the frontend to draw.
    bool isPressed() const { return pressed_; }

    bool HandlesPointer(PointerEventKind kind) const override;
    void OnPointer(PointerEvent& e) override;

    // Field: interactable.
    void Load(const nlohmann::json& data, LoadContext& ctx) override;
    void OnDisable() override;

private:
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace eng
