#pragma once
// Turns SDL's window events into engine input: keys, mouse buttons, the pointer,
// the wheel, touches and typed or pasted text. Positions become pixels of the
// drawn picture with the origin at the bottom left, y up.
#include <SDL.h>

#include <cstdint>
#include <map>

#include "engine/math/Vector.h"
#include "frontend/Window.h"

namespace fe {

class InputBridge {
public:
    explicit InputBridge(Window& window) : window_(window) {}

    // Handles the event if it is input; returns whether it was.
    bool Handle(const SDL_Event& e);

private:
    eng::Vector2 FromNormalised(float x, float y) const;  // 0..1 across the window, y down
    int FingerId(SDL_FingerID id, bool make);
    void Paste();

    Window& window_;
    std::map<SDL_FingerID, int> fingers_;  // SDL's ids to small ids, lowest free first
};

}  // namespace fe
