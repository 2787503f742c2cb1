/*
 * Wraps single SDL calls as engine services; a failed clipboard write or link is logged and
 * returned as false.
 */
#include "frontend/SdlServices.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace fe {

std::string SdlClipboard::GetText() const {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    // SDL hands over ownership of the text, so it is copied first and then freed here.
    SDL_free(text);
    return out;
}

bool SdlClipboard::SetText(std::string_view utf8) {
    if (SDL_SetClipboardText(std::string(utf8).c_str()) == 0) return true;
    eng::Log::Warning(std::string("Clipboard: text not set: ") + SDL_GetError());
    return false;
}

bool SdlLinkOpener::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    eng::Log::Warning(std::string("Link opener: ") + SDL_GetError());
    return false;
}

void SdlAppLifetime::Quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    // SDL copies the event into its queue, so a local one will do.
    SDL_PushEvent(&e);
}

}  // namespace fe
