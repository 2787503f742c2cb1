/*
 * Routes one SDL event at a time into the engine's static input state, telling the caller whether
 * the event was input. Handle picks the branch by event type. Mouse positions go through the
 * window's own conversion and finger positions through FromNormalised, while FingerId swaps SDL's
 * finger ids for small numbers. The finger map is the only state kept between events: a finger
 * down adds an entry, motion looks it up and finger up removes it.
 */
#include "frontend/InputBridge.h"

#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "frontend/KeyMap.h"

namespace fe {

// The y axis is turned over on the way to pixels: on a 1280 by 720 drawable, a touch at (0.25,
// 0.25) becomes (320, 540).
eng::Vector2 InputBridge::FromNormalised(float x, float y) const {
    int dw = 0, dh = 0;
    window_.DrawableSize(dw, dh);
    return {x * static_cast<float>(dw), (1 - y) * static_cast<float>(dh)};
}

// Returns -1 for an unknown finger unless make is set. With 0 and 1 in use, lifting the finger
// that holds 0 lets the next new finger take 0 again, while the other keeps 1.
int InputBridge::FingerId(SDL_FingerID id, bool make) {
    auto it = fingers_.find(id);
    if (it != fingers_.end()) return it->second;
    if (!make) return -1;
    auto taken = [&](int n) {
        for (const auto& [sdl, small] : fingers_)
            if (small == n) return true;
        return false;
    };
    int free = 0;
    while (taken(free)) ++free;
    fingers_[id] = free;
    return free;
}

void InputBridge::Paste() {
    std::string text = eng::Platform::clipboard().GetText();
    // One line only: an input field takes no line breaks from a paste.
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    if (!text.empty()) eng::Input::AddText(text);
}

bool InputBridge::Handle(const SDL_Event& e) {
    using eng::Input;
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool down = e.type == SDL_KEYDOWN;
            eng::KeyCode k = KeyFromSdl(e.key.keysym.sym);
            // A repeat counts as a press (a held BackSpace deletes on) but changes no key state.
            if (k != eng::KeyCode::None) {
                if (e.key.repeat) Input::RepeatKey(k);
                else Input::SetKey(k, down);
            }
            // Leaving here on a repeat makes a held paste shortcut paste once, not once per
            // repeat.
            if (e.key.repeat) return true;
            if (down && e.key.keysym.sym == SDLK_v && (e.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)))
                Paste();
            return true;
        }
        case SDL_TEXTINPUT:
            Input::AddText(e.text.text);
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID)
                return true;  // touches arrive as finger events
            Input::SetPointer(window_.PixelsFromWindow(static_cast<float>(e.motion.x),
                                                       static_cast<float>(e.motion.y)));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                         : e.button.button == SDL_BUTTON_RIGHT  ? 1
                         : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                : -1;
            // The pointer moves before the button changes, so the press or release is reported
            // with its own position already set, even if no motion event came first.
            Input::SetPointer(window_.PixelsFromWindow(static_cast<float>(e.button.x),
                                                       static_cast<float>(e.button.y)));
            if (button >= 0) Input::SetMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
            return true;
        }
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports both axes with the opposite sign; multiplying by -1 brings
            // them back to the normal direction.
            float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::AddScroll({e.wheel.preciseX * dir, e.wheel.preciseY * dir});
            return true;
        }
        case SDL_FINGERDOWN:
            Input::AddTouch(FingerId(e.tfinger.fingerId, true),
                            FromNormalised(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERMOTION: {
            // Motion never creates an id, so a finger with no recorded press is ignored, though
            // the event still counts as handled.
            int id = FingerId(e.tfinger.fingerId, false);
            if (id >= 0) Input::MoveTouch(id, FromNormalised(e.tfinger.x, e.tfinger.y));
            return true;
        }
        case SDL_FINGERUP: {
            int id = FingerId(e.tfinger.fingerId, false);
            if (id >= 0) {
                Input::EndTouch(id);
                // Frees the small id for the next finger down.
                fingers_.erase(e.tfinger.fingerId);
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace fe
