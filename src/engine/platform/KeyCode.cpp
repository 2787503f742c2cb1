/*
 * Translates between key codes and their text names through one table indexed by the code's
 * numeric value, so both directions agree.
 */
#include "engine/platform/KeyCode.h"

#include <array>
#include <cctype>

namespace eng {
namespace {

// Entries must stay in the order of KeyCode: None is 0, A to Z are 1 to 26, so index 27 must hold
// "0" for Alpha0.
constexpr std::array<std::string_view, KeyCodeCount> kNames = {
    "",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w",
    "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "space", "return", "escape", "backspace", "tab", "delete", "insert", "home", "end", "page up", "page down",
    "up", "down", "left", "right",
    "left shift", "right shift", "left ctrl", "right ctrl", "left alt", "right alt",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
    "-", "=", ",", ".", "/", ";", "'", "[", "]", "\\", "`",
};
// A missing name would leave the last element empty, which stops the build here.
static_assert(!kNames.back().empty(), "every key code needs a name");

// Only a is lowered, so b must already be lower case, as the table is.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}

}  // namespace

std::string_view KeyName(KeyCode key) {
    const int i = static_cast<int>(key);
    return i < KeyCodeCount ? kNames[i] : std::string_view{};
}

std::optional<KeyCode> KeyFromName(std::string_view name) {
    if (name.empty()) return std::nullopt;
    // Starts at 1 because index 0 is None, which has no name to match.
    for (int i = 1; i < KeyCodeCount; ++i)
        if (EqualsIgnoringCase(name, kNames[i])) return static_cast<KeyCode>(i);
    return std::nullopt;
}

}  // namespace eng
