/*
 * Filters text byte by byte, dropping everything from a '<' up to the next '>'.
 */
#include "net/ServerText.h"

namespace ServerText {

std::string Plain(std::string_view text) {
    std::string out;
    size_t chars = 0;
    bool inTag = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inTag) {
            inTag = c != '>';
            continue;
        }
        if (c == '<') {
            inTag = true;
            continue;
        }
        // A lead byte starts a character; continuation bytes follow it.
        const bool lead = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        // Only lead bytes raise the count, so the loop ends at the 65th one and the 64th character
        // keeps all its continuation bytes.
        if (lead && ++chars > kMaxChars) break;
        out += c;
    }
    return out;
}

std::vector<std::string> PlainNames(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (size_t i = 0; i < names.size() && i < kMaxNames; ++i) out.push_back(Plain(names[i]));
    return out;
}

}  // namespace ServerText
