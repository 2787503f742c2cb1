/*
 * Turns WHAT@FRAME specs into steps and, when their frame comes, into SDL events on the queue. Add
 * checks and stores the steps; Push matches them against the frame number it is given and looks up
 * interface objects only then, since they may not exist earlier. Key and click releases wait in
 * two lists until their own frame. Frames are matched by equality, so Push has to be called once
 * for each frame number: a skipped one loses its steps and releases.
 */
#include "frontend/ScriptedInput.h"

#include <SDL.h>

#include <charconv>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UiEventSystem.h"

namespace fe {

// Splits at the last '@', so the target may itself contain one. Nothing is stored unless the whole
// spec reads.
bool ScriptedInput::Add(Kind kind, const std::string& spec, std::string& error) {
    size_t at = spec.rfind('@');
    int frame = -1, held = 1;
    // A key may be held for a number of frames: KEY@FRAME+FRAMES.
    const size_t plus = kind == Kind::Key && at != std::string::npos ? spec.find('+', at) : std::string::npos;
    // The frame number has to end exactly here, so trailing characters are refused. "J@10+3" gives
    // frame 10 and held 3; without a plus the number runs to the end of the spec and held stays 1.
    const char* end = spec.data() + (plus == std::string::npos ? spec.size() : plus);
    const bool heldReads = plus == std::string::npos ||
                           (std::from_chars(spec.data() + plus + 1, spec.data() + spec.size(), held).ptr ==
                                spec.data() + spec.size() &&
                            held >= 1);
    if (at == std::string::npos || at == 0 || std::from_chars(spec.data() + at + 1, end, frame).ptr != end ||
        frame < 1 || !heldReads) {
        error = "'" + spec + "' is not WHAT@FRAME with a frame number of at least 1" +
                (kind == Kind::Key ? " (or KEY@FRAME+FRAMES held at least 1)" : "");
        return false;
    }
    std::string target = spec.substr(0, at);
    // A wrong key name fails here at once, whereas an object path can only be checked on its
    // frame.
    if (kind == Kind::Key && SDL_GetKeyFromName(target.c_str()) == SDLK_UNKNOWN) {
        error = "'" + target + "' is not a key name (\"Space\", \"J\", \"Escape\", ...)";
        return false;
    }
    steps_.push_back({kind, std::move(target), frame, held});
    return true;
}

void ScriptedInput::PushKey(const Window& window, const std::string& name, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = SDL_GetWindowID(window.handle());
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = SDL_GetKeyFromName(name.c_str());
    // The scancode follows from the key under the current layout, so both fields name the same
    // key.
    e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
    SDL_PushEvent(&e);
}

// Moves the pointer to the point first, so that code tracking the mouse position has it there when
// the button changes.
void ScriptedInput::PushButton(const Window& window, eng::Vector2 at, bool down) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = SDL_GetWindowID(window.handle());
    motion.motion.x = static_cast<Sint32>(at.x);
    motion.motion.y = static_cast<Sint32>(at.y);
    SDL_PushEvent(&motion);
    SDL_Event button{};
    button.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    button.button.windowID = motion.motion.windowID;
    button.button.button = SDL_BUTTON_LEFT;
    button.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    button.button.clicks = 1;
    button.button.x = motion.motion.x;
    button.button.y = motion.motion.y;
    SDL_PushEvent(&button);
}

void ScriptedInput::Push(int frame, const Window& window) {
    // Releases go out before this frame's new steps, so a click that starts on the frame where
    // another ends sees the button up first.
    for (auto it = releases_.begin(); it != releases_.end();) {
        if (it->first == frame) {
            PushButton(window, it->second, false);
            it = releases_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = keyReleases_.begin(); it != keyReleases_.end();) {
        if (it->first == frame) {
            PushKey(window, it->second, false);
            it = keyReleases_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Step& s : steps_) {
        if (s.frame != frame) continue;
        if (s.kind == Kind::Key) {
            PushKey(window, s.target, true);
            // Held 3 from frame 10 means down on 10 and up on 13.
            keyReleases_.push_back({frame + s.held, s.target});
            continue;
        }
        if (s.kind == Kind::Type) {
            SDL_Event e{};
            e.type = SDL_TEXTINPUT;
            e.text.windowID = SDL_GetWindowID(window.handle());
            // Cuts the text to the event's fixed buffer and always terminates it.
            SDL_strlcpy(e.text.text, s.target.c_str(), sizeof e.text.text);
            SDL_PushEvent(&e);
            continue;
        }
        auto* ui = eng::World::Current().GetSystem<eng::UiEventSystem>();
        eng::GameObject* go = eng::GameObject::Find(s.target);
        // A missing UI system, an unknown object and an object without a layout node all end as a
        // negative index and count as one failure.
        int node = ui && go ? ui->Layout().IndexOf(*go) : -1;
        if (node < 0) {
            std::fprintf(stderr,
                         "colakick: cannot press '%s' on frame %d: it is not on the screen\n",
                         s.target.c_str(), frame);
            ++failures_;
            continue;
        }
        // The centre of its rectangle.
        eng::Vector2 at = window.WindowFromPixels(
            ui->Layout().nodes()[static_cast<size_t>(node)].screenRect.center());
        PushButton(window, at, true);
        // The release reuses the pressed point, even if the object has moved by then. A Press gets
        // no release and leaves the button down.
        if (s.kind == Kind::Click) releases_.push_back({frame + 1, at});
    }
}

}  // namespace fe
