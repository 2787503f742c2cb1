/*
 * Cuts texts at a separator and reads whole numbers strictly, without throwing on malformed
 * numbers.
 */
#include "core/TextPieces.h"

#include <charconv>

std::vector<std::string> TextPieces::Split(std::string_view text, char separator, bool keepEmpty) {
    std::vector<std::string> pieces;
    size_t start = 0;
    // The last piece is handled before the return, so "a," yields "a" and an empty piece when
    // empties are kept, and an empty text yields one empty piece or none.
    for (;;) {
        const size_t at = text.find(separator, start);
        const std::string_view piece =
            text.substr(start, at == std::string_view::npos ? at : at - start);
        if (keepEmpty || !piece.empty()) pieces.emplace_back(piece);
        if (at == std::string_view::npos) return pieces;
        start = at + 1;
    }
}

std::optional<int> TextPieces::ReadInt(std::string_view text) {
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    // from_chars takes a minus but no plus, so the plus is removed by hand; this keeps "+", "++5"
    // and "+-5" from passing.
    if (text.empty() || text.front() == '+' || (plus && text.front() == '-')) return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects overflow such as 2147483648 as well as leftovers such as "12a".
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
