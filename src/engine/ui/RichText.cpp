/*
 * Cuts a text into tokens, pairs the colour tags, then builds runs from the result. Tokenize
 * decides which tags count, and Parse trusts its matched flags: matched tags push and pop a stack
 * of colours, while the others are appended as ordinary text. Plain joins the runs, so it drops
 * exactly the tags that Parse obeys.
 */
#include "engine/ui/RichText.h"

#include <cctype>

#include "engine/assets/JsonRead.h"

namespace eng::richtext {
namespace {
enum class Kind { Text, Open, Close };

// The text is a view into the caller's string, which must outlive the token. A tag keeps its own
// spelling here, so that one without a partner can be put back unchanged.
struct Token {
    Kind kind;
    std::string_view text;
    Color color;
    bool matched = false;
};

// Only s is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// A tag at the start of s: its length, kind and colour; 0 when s does not start with one.
size_t ReadTag(std::string_view s, Kind& kind, Color& color) {
    constexpr std::string_view kOpen = "<color=#", kClose = "</color>";
    if (StartsWithNoCase(s, kClose)) {
        kind = Kind::Close;
        return kClose.size();
    }
    if (!StartsWithNoCase(s, kOpen)) return 0;
    size_t end = s.find('>', kOpen.size());
    if (end == std::string_view::npos) return 0;
    // Starts one character early to keep the '#': in "<color=#FF0000>" the '>' is at 14, so 7
    // characters are taken from position 7.
    std::string hex(s.substr(kOpen.size() - 1, end - kOpen.size() + 1));  // "#RRGGBB[AA]"
    if (!jsonread::ParseHexColor(hex, color)) return 0;
    kind = Kind::Open;
    return end + 1;
}

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    size_t textStart = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') continue;
        Token tag{Kind::Text, {}, {}};
        size_t len = ReadTag(text.substr(i), tag.kind, tag.color);
        // textStart stays put, so a '<' that begins no tag remains part of the surrounding text.
        if (!len) continue;
        if (i > textStart) tokens.push_back({Kind::Text, text.substr(textStart, i - textStart), {}});
        tag.text = text.substr(i, len);
        tokens.push_back(tag);
        // Stops on the tag's last character, since the loop's own step moves past it.
        i += len - 1;
        textStart = i + 1;
    }
    if (textStart < text.size()) tokens.push_back({Kind::Text, text.substr(textStart), {}});
    // Pair each closing tag with the nearest open one before it.
    std::vector<size_t> open;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Kind::Open) open.push_back(i);
        // A closing tag with nothing open stays unmatched, and so do opening tags left on the
        // stack at the end.
        if (tokens[i].kind == Kind::Close && !open.empty()) {
            tokens[open.back()].matched = tokens[i].matched = true;
            open.pop_back();
        }
    }
    return tokens;
}
}  // namespace

std::vector<TextRun> Parse(std::string_view text) {
    std::vector<TextRun> runs;
    std::vector<Color> colours;
    auto append = [&](std::string_view piece) {
        std::optional<Color> c;
        if (!colours.empty()) c = colours.back();
        // Neighbouring pieces of one colour share a run, even across tags; a tag pair with nothing
        // inside adds none.
        if (runs.empty() || runs.back().color != c) runs.push_back({{}, c});
        runs.back().text += piece;
    };
    for (const Token& t : Tokenize(text)) {
        if (t.kind == Kind::Text || !t.matched) {
            append(t.text);
        } else if (t.kind == Kind::Open) {
            colours.push_back(t.color);
        } else {
            // The stack cannot be empty here: a matched closing tag has its opening tag earlier in
            // the list, which pushed a colour.
            colours.pop_back();
        }
    }
    return runs;
}

std::string Plain(std::string_view text) {
    std::string out;
    for (const TextRun& r : Parse(text)) out += r.text;
    return out;
}

}  // namespace eng::richtext
