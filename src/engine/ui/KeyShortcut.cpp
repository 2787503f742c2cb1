/*
 * Loads the common component fields, then the button name, with the current name as the fallback.
 */
#include "engine/ui/KeyShortcut.h"

#include "engine/assets/JsonRead.h"

namespace eng {

void KeyShortcut::Load(const nlohmann::json& data, LoadContext& ctx) {
    Component::Load(data, ctx);
    button = jsonread::String(data, "button", button);
}

}  // namespace eng
