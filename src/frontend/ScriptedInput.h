#pragma once
// Player input for tests, given on the command line: on a chosen frame, a press,
// a click (press, then release on the next frame) on an interface object found by
// path, typed text, or a key tapped (down, then up on the next frame) or held
// for a number of frames. It is pushed as SDL events, so it takes the same way into
// the game as a player's mouse and keyboard.
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "frontend/Window.h"

namespace fe {

class ScriptedInput {
public:
    enum class Kind { Press, Click, Type, Key };
    struct Step {
        Kind kind;
        std::string target;  // object path, the text to type or SDL's key name
        int frame;
        int held = 1;  // frames a key stays down
    };

    // "PATH@FRAME" ("TEXT@FRAME" for Type, "KEY@FRAME" or "KEY@FRAME+FRAMES" with
    // SDL's key name such as "Space" or "Escape" for Key); false when it does not read.
    bool Add(Kind kind, const std::string& spec, std::string& error);
    bool empty() const { return steps_.empty(); }
    // Pushes the events due on this frame. A target that is not on the screen is
    // reported (and counted as a failure) instead of clicked.
    void Push(int frame, const Window& window);
    int failures() const { return failures_; }

private:
    static void PushButton(const Window& window, eng::Vector2 at, bool down);
    static void PushKey(const Window& window, const std::string& name, bool down);
    std::vector<Step> steps_;
    std::vector<std::pair<int, std::string>> keyReleases_;  // frame, key name
    std::vector<std::pair<int, eng::Vector2>> releases_;  // frame, point in window units
    int failures_ = 0;
};

}  // namespace fe
