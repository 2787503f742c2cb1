/*
 * Flips a switch on a click or from code, and has its group turn the others off before its own
 * listeners hear of the change.
 */
#include "engine/ui/Toggle.h"

#include "engine/assets/JsonRead.h"
#include "engine/assets/LoadContext.h"
#include "engine/ui/ToggleGroup.h"

namespace eng {

void Toggle::set_isOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    // The new state is already stored here, so listeners of the other toggles see this one on.
    if (ToggleGroup* g = group(); on && g) g->NotifyToggleOn(*this);
    onValueChanged.Invoke(on);
}

bool Toggle::HandlesPointer(PointerEventKind kind) const {
    return kind == PointerEventKind::Click || Selectable::HandlesPointer(kind);
}

void Toggle::OnPointer(PointerEvent& e) {
    Selectable::OnPointer(e);
    if (e.kind != PointerEventKind::Click || !IsInteractable()) return;
    ToggleGroup* g = group();
    if (isOn_ && g && !g->allowSwitchOff()) return;  // a choice stays made
    set_isOn(!isOn_);
}

void Toggle::Load(const nlohmann::json& data, LoadContext& ctx) {
    Selectable::Load(data, ctx);
    // Written directly, so loading raises no event and leaves the group's other toggles alone.
    isOn_ = jsonread::Bool(data, "isOn", isOn_);
    ctx.BindComponent(data, "group", group_);
}

}  // namespace eng
