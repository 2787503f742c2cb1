#pragma once
// Lets a named button of the input map ("Jump", "Cancel") press the widget it
// sits on, as a finger on the widget's centre would: the key going down is the
// finger going down, the key coming up the finger lifting (a click follows when
// the widget is still there). Each key is a finger of its own, so one key can be
// held while another is pressed. Of the widgets bound to one button, only the
// topmost that a finger could reach at its centre takes the press; a covered,
// hidden or blocked widget takes none. The event system does the pressing.
#include <string>

#include "engine/core/Component.h"

namespace eng {

class KeyShortcut : public Component {
public:
    std::string button;

    // Field: button (an input-map button name).
    void Load(const nlohmann::json& data, LoadContext& ctx) override;
};

}  // namespace eng
