#pragma once
// SDL keys to the engine's key codes.
#include <SDL.h>

#include "engine/platform/KeyCode.h"

namespace fe {

// KeyCode::None for keys the engine does not name.
eng::KeyCode KeyFromSdl(SDL_Keycode key);

}  // namespace fe
