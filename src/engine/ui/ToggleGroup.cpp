/*
 * Finds a group's toggles by searching for those that point to it, since the group keeps no list
 * of members.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/assets/JsonRead.h"
#include "engine/core/World.h"
#include "engine/ui/Toggle.h"

namespace eng {

void ToggleGroup::NotifyToggleOn(const Toggle& on) {
    for (Toggle* t : GameObject::FindObjectsOfType<Toggle>())
        if (t != &on && t->group() == this && t->isOn()) {
            // Cleared before the event, so a listener already reads the toggle as off.
            t->SetIsOnWithoutNotify(false);
            t->onValueChanged.Invoke(false);
        }
}

void ToggleGroup::Load(const nlohmann::json& data, LoadContext& ctx) {
    Component::Load(data, ctx);
    allowSwitchOff_ = jsonread::Bool(data, "allowSwitchOff", allowSwitchOff_);
}

}  // namespace eng
