#pragma once
// Makes the toggles that name it behave as one choice.
#include "engine/ui/UiBehaviour.h"

namespace eng {

class Toggle;

class ToggleGroup : public UiBehaviour {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void set_allowSwitchOff(bool on) { allowSwitchOff_ = on; }
    // Turns off every other enabled toggle of this group.
    void NotifyToggleOn(const Toggle& on);

    // Field: allowSwitchOff.
    void Load(const nlohmann::json& data, LoadContext& ctx) override;

private:
    bool allowSwitchOff_ = false;
};

}  // namespace eng
