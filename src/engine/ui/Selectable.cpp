/*
 * Tracks whether the pointer holds the widget down; a press counts only while interaction is
 * allowed, and release, disabling or loss of interactability ends it.
 */
#include "engine/ui/Selectable.h"

#include "engine/assets/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace eng {

void Selectable::set_interactable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
}

// Asks the canvas groups at each call, so a change in a group needs no notice here.
bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::GroupsAllowInteraction(gameObject());
}

bool Selectable::HandlesPointer(PointerEventKind kind) const {
    return kind == PointerEventKind::Down || kind == PointerEventKind::Up;
}

void Selectable::OnPointer(PointerEvent& e) {
    // A press on a widget that may not interact is still received, but leaves it unpressed.
    if (e.kind == PointerEventKind::Down) pressed_ = IsInteractable();
    if (e.kind == PointerEventKind::Up) pressed_ = false;
}

void Selectable::Load(const nlohmann::json& data, LoadContext& ctx) {
    Component::Load(data, ctx);
    interactable_ = jsonread::Bool(data, "interactable", interactable_);
}

void Selectable::OnDisable() {
    UiBehaviour::OnDisable();
    pressed_ = false;
}

}  // namespace eng
