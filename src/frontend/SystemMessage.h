#pragma once
// A message box of the desktop, for what the player must read before the game's
// own window exists (another copy of the game already runs). Shows nothing
// without a display.
#include <string>

namespace fe {

void ShowSystemMessage(const std::string& title, const std::string& text);

}  // namespace fe
