/*
 * Turns version texts into lists of numbers and compares them. Both comparisons go through Padded,
 * which calls Parse on each text, so a text that is no version makes either answer false.
 */
#include "data/AppVersion.h"

#include <algorithm>
#include <charconv>

namespace AppVersion {

std::optional<std::vector<int>> Parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::vector<int> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        const std::string_view piece = text.substr(start, dot == std::string_view::npos ? dot : dot - start);
        // The digit test also refuses a sign, which from_chars would accept as a minus. A trailing
        // dot, as in "1.2.", leaves an empty last piece and is refused here.
        if (piece.empty() || !std::all_of(piece.begin(), piece.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        int value = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (error != std::errc{}) return std::nullopt;  // too many digits
        parts.push_back(value);
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

namespace {

// Both versions padded with zeros to the same length; none when either is no version.
std::optional<std::pair<std::vector<int>, std::vector<int>>> Padded(std::string_view a, std::string_view b) {
    auto pa = Parse(a);
    auto pb = Parse(b);
    if (!pa || !pb) return std::nullopt;
    // Vector comparison ranks a shorter list below a longer one with the same start, so unpadded
    // "1.0" would look older than "1.0.0".
    const size_t n = std::max(pa->size(), pb->size());
    pa->resize(n, 0);
    pb->resize(n, 0);
    return std::pair{std::move(*pa), std::move(*pb)};
}

}  // namespace

bool UpdateAvailable(std::string_view appVersion, std::string_view serverVersion) {
    const auto both = Padded(appVersion, serverVersion);
    return both && both->first < both->second;
}

bool MajorNewer(std::string_view olderVersion, std::string_view newerVersion) {
    auto both = Padded(olderVersion, newerVersion);
    if (!both) return false;
    // Dropping the last part works only after padding: "1.2" and "1.2.5" become 1.2.0 and 1.2.5,
    // then both 1.2, so neither is newer. Parse gives at least one part, so there is one to drop.
    both->first.pop_back();
    both->second.pop_back();
    return both->first < both->second;
}

}  // namespace AppVersion
