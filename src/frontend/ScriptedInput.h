#pragma once
// Player input for tests, given on the command line: on a chosen frame, a press,
// a click (press, then release on the next frame) on an interface object found by
// path, or typed text. It is pushed as SDL events, so it takes the same way into
// the game as a player's mouse and keyboard.
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "frontend/Window.h"

namespace fe {

class ScriptedInput {
public:
    enum class Kind { Press, Click, Type };
    struct Step {
        Kind kind;
        std::string target;  // object path, or the text to type
        int frame;
    };

    // "PATH@FRAME" (or "TEXT@FRAME" for Type); false when it does not read.
    bool Add(Kind kind, const std::string& spec, std::string& error);
    bool empty() const { return steps_.empty(); }
    // Pushes the events due on this frame. A target that is not on the screen is
    // reported (and counted as a failure) instead of clicked.
    void Push(int frame, const Window& window);
    int failures() const { return failures_; }

private:
    static void PushButton(const Window& window, eng::Vector2 at, bool down);
    std::vector<Step> steps_;
    std::vector<std::pair<int, eng::Vector2>> releases_;  // frame, point in window units
    int failures_ = 0;
};

}  // namespace fe
