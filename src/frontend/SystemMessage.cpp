/*
 * Shows a desktop warning box and waits until the player closes it.
 */
#include "frontend/SystemMessage.h"

#include <SDL.h>

namespace fe {

void ShowSystemMessage(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), nullptr);
}

}  // namespace fe
