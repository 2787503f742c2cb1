#pragma once
// Command-line options of the game binary.
#include <optional>
#include <string>
#include <vector>

// Test input: "press", "click", "type" or "key", with its WHAT@FRAME.
struct ScriptStep {
    std::string kind;
    std::string spec;
};

struct Options {
    bool headless = false;
    int frames = -1;         // run this many frames, then exit; -1 runs until closed
    int benchFrames = 0;     // run this many frames as fast as possible and print the frame rate
    std::string screenshot;  // save the window here after the run
    std::string scene;       // start scene; empty for the game's own
    std::vector<ScriptStep> script;
    int fps = 60;  // target frame rate
    bool steady = false;  // each frame advances the game by one frame period, whatever it took
    bool help = false;
};

// Nullopt with the problem in error when the arguments are not usable.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
const char* OptionsUsage();
