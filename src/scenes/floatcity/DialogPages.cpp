#include "scenes/floatcity/DialogPages.h"

namespace {

// Byte offsets of every character start, and the text's end last.
std::vector<size_t> CharacterStarts(const std::string& text) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i) {
        // A continuation byte (10xxxxxx) belongs to the character before it.
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80 || starts.empty()) starts.push_back(i);
    }
    starts.push_back(text.size());
    return starts;
}

}  // namespace

std::vector<std::string> CutIntoPages(const std::string& text, int maxShowCharCount) {
    if (text.empty() || maxShowCharCount < 1) return {text};
    const std::vector<size_t> starts = CharacterStarts(text);
    const size_t length = starts.size() - 1;
    const auto size = static_cast<size_t>(maxShowCharCount);
    const size_t count = length / size + 1;
    if (count == 1) return {text};
    std::vector<std::string> pages;
    for (size_t k = 0; k < count; ++k) {
        const size_t first = k * size;
        const size_t last = std::min(length, first + size);
        pages.push_back(text.substr(starts[first], starts[last] - starts[first]));
    }
    return pages;
}
