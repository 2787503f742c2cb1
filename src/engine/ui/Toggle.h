#pragma once
// An on/off switch. A click flips it; onValueChanged hears every change. In a
// group, turning one toggle on turns the others off, and a click cannot turn off
// the one that is on unless the group allows none to be on.
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Toggle : public Selectable {
public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void set_isOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
    ToggleGroup* group() const { return group_.get(); }
    void set_group(ToggleGroup* g) { group_ = g; }

    bool HandlesPointer(PointerEventKind kind) const override;
    void OnPointer(PointerEvent& e) override;

    // Fields: interactable, isOn, group (path of the object with the ToggleGroup).
    void Load(const nlohmann::json& data, LoadContext& ctx) override;
    void RemapRefs(const RefRemap& m) override { group_.Remap(m); }

private:
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace eng
