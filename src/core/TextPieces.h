#pragma once
// Reading typed and configured texts: pieces between separators, and whole numbers.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TextPieces {
    // Splits at every separator; keepEmpty false drops the empty pieces.
    static std::vector<std::string> Split(std::string_view text, char separator, bool keepEmpty);
    // A signed decimal whole number in the int range, the whole text (a leading
    // "+" allowed); none otherwise.
    static std::optional<int> ReadInt(std::string_view text);
};
