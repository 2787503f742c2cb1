#pragma once
// Keyboard keys, with the lower-case names used to look keys up by text
// ("a", "1", "space", "escape", "left shift", "up", "f1").
#include <cstdint>
#include <optional>
#include <string_view>

namespace eng {

enum class KeyCode : uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Minus, Equals, Comma, Period, Slash, Semicolon, Quote, LeftBracket, RightBracket, Backslash, BackQuote,
    Count  // number of key codes, not a key
};

constexpr int KeyCodeCount = static_cast<int>(KeyCode::Count);

// "" for None and Count.
std::string_view KeyName(KeyCode key);
// Case-insensitive; none for an unknown name.
std::optional<KeyCode> KeyFromName(std::string_view name);

}  // namespace eng
