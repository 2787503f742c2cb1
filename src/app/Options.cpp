/*
 * Turns the argument list into an Options value in one pass from left to right, starting from the
 * defaults. ParseOptions stops at the first argument it cannot use, puts the reason in error and
 * returns nothing, so a caller never sees half-read options. Two lambdas inside it fetch the value
 * that follows an option, and ReadInt checks the numeric ones.
 */
#include "Options.h"

#include <charconv>
#include <cstring>

namespace {
// The whole text must be a number: from_chars stops at the first character that does not fit, so
// the p == end test refuses "60x", and "+5", " 5" and an empty text fail as well. A number too
// large for int sets ec. When a number below min is refused, out has already been overwritten.
bool ReadInt(const char* text, int min, int& out) {
    const char* end = text + std::strlen(text);
    auto [p, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && p == end && out >= min;
}
}  // namespace

// Plain text kept apart from the parser: a new option has to be added both here and in
// ParseOptions.
const char* OptionsUsage() {
    return "usage: colakick [--headless] [--scene NAME] [--frames N] [--screenshot PATH] [--fps "
           "N]\n"
           "                [--bench-frames N] [--press PATH@FRAME] [--click PATH@FRAME] [--type "
           "TEXT@FRAME]\n"
           "                [--key KEY@FRAME] [--steady]\n"
           "  --headless         run without a window (the default when no display is found)\n"
           "  --scene NAME       start in scene NAME instead of the game's start-up scene\n"
           "  --frames N         run N frames, then exit\n"
           "  --screenshot PATH  save the window as PNG (or BMP for a .bmp path) after the run\n"
           "  --fps N            target frame rate (default 60)\n"
           "  --bench-frames N   draw N frames as fast as possible and print the frame rate\n"
           "  --press PATH@FRAME on that frame, press the mouse over the interface object PATH "
           "(for tests)\n"
           "  --click PATH@FRAME the same, and release it on the next frame (for tests)\n"
           "  --type TEXT@FRAME  on that frame, type TEXT (for tests)\n"
           "  --key KEY@FRAME    on that frame, press the key KEY (\"Space\", \"J\", \"Escape\"), and "
           "release it\n"
           "                     on the next frame; KEY@FRAME+N holds it N frames (for tests)\n"
           "  --steady           advance the game by exactly one frame period (1/fps s) each frame,\n"
           "                     however long the frame took, so scripted runs see the same game\n"
           "                     time on a busy machine (for tests)\n";
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Moves i on to the next argument, so the loop does not read it as an option. Whatever
        // stands there is taken, even a text starting with "--".
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                error = arg + " needs " + what;
                return nullptr;
            }
            return argv[++i];
        };
        auto number = [&](int min, int& out) {
            const char* v = value("a number");
            if (!v) return false;
            if (!ReadInt(v, min, out)) {
                error = arg + " needs a whole number of at least " + std::to_string(min) +
                        ", not '" + v + "'";
                return false;
            }
            return true;
        };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--steady") {
            o.steady = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--frames") {
            if (!number(1, o.frames)) return std::nullopt;
        } else if (arg == "--bench-frames") {
            if (!number(1, o.benchFrames)) return std::nullopt;
        } else if (arg == "--fps") {
            if (!number(1, o.fps)) return std::nullopt;
        } else if (arg == "--press" || arg == "--click" || arg == "--type" || arg == "--key") {
            const char* v = value("WHAT@FRAME");
            if (!v) return std::nullopt;
            // substr(2) drops the dashes, so "--key Space@30" becomes {"key", "Space@30"}. The
            // part after the option is not checked here, and the steps keep their command-line
            // order.
            o.script.push_back({arg.substr(2), v});
        } else if (arg == "--screenshot" || arg == "--scene") {
            const char* v = value(arg == "--scene" ? "a scene name" : "a file path");
            if (!v) return std::nullopt;
            (arg == "--scene" ? o.scene : o.screenshot) = v;
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    return o;
}
