/*
 * Checks that a link is well formed and only then hands it to the opener's Open. IsSafeLink
 * matches the scheme, screens every byte, then splits the remainder at the first '/', '?' or '#',
 * giving the authority and the rest to separate validators. These work on views into the caller's
 * text and simply answer yes or no. OpenLink turns a refusal or a failed Open into a warning, with
 * the link passed through Printable first.
 */
#include "engine/platform/LinkOpener.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/core/Log.h"

namespace eng {
namespace {

// ASCII only, whatever the locale.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAlnum(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Only s is folded to lower case, so prefix must be given in lower case.
bool StartsWithIgnoringCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if ((s[i] >= 'A' && s[i] <= 'Z' ? s[i] - 'A' + 'a' : s[i]) != prefix[i]) return false;
    return true;
}

// A %XX escape at s[i]?
bool ValidEscape(std::string_view s, size_t i) { return i + 2 < s.size() && IsHex(s[i + 1]) && IsHex(s[i + 2]); }

// Unreserved, sub-delims, ':' and '@': what a path segment may hold besides escapes.
bool IsPathChar(char c) {
    return IsAlnum(c) || std::string_view("-._~!$&'()*+,;=:@").find(c) != std::string_view::npos;
}

// Every %XX escape valid and every other character accepted.
template <class Accept>
bool EachChar(std::string_view s, Accept accept) {
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%') {
            if (!ValidEscape(s, i)) return false;
            // Skips the two hex digits; the loop's own step then passes the last of them, so in
            // "%2Fa" the index goes from 0 to 3.
            i += 2;
        } else if (!accept(s[i])) {
            return false;
        }
    }
    return true;
}

// At least one plain letter or digit is required, so an empty host, "..." and "-" fail. Escapes
// never reach the lambda, so "%41" alone does not count as one either.
bool ValidHostName(std::string_view host) {
    bool anyAlnum = false;
    const bool charsOk = EachChar(host, [&](char c) {
        anyAlnum |= IsAlnum(c);
        return IsAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
    });
    return charsOk && anyAlnum;
}

bool ValidIpLiteral(std::string_view inside) {
    if (inside.empty()) return false;
    for (char c : inside)
        if (!IsHex(c) && c != ':' && c != '.') return false;
    return true;
}

bool ValidPort(std::string_view port) {
    // Five digits at most keep value at or below 99999, so the sum below cannot overflow. "65536"
    // still fails the range check at the end, as does "0".
    if (port.empty() || port.size() > 5) return false;
    int value = 0;
    for (char c : port) {
        if (!IsDigit(c)) return false;
        value = value * 10 + (c - '0');
    }
    return value >= 1 && value <= 65535;
}

bool ValidAuthority(std::string_view authority) {
    if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
    std::string_view host = authority, port;
    // Kept apart from port so that a colon with nothing after it, as in "host:", is refused
    // instead of being taken for no port.
    bool hasPort = false;
    if (authority.front() == '[') {
        // For "[::1]:8080" close is 4, the literal checked is "::1" and after is ":8080". Only a
        // port may follow the bracket.
        const size_t close = authority.find(']');
        if (close == std::string_view::npos || !ValidIpLiteral(authority.substr(1, close - 1))) return false;
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return false;
            hasPort = true;
            port = after.substr(1);
        }
    } else {
        // Splitting at the first colon leaves any further one in port, where ValidPort refuses it:
        // "a:1:2" gives port "1:2".
        const size_t colon = authority.find(':');
        if (colon != std::string_view::npos) {
            hasPort = true;
            port = authority.substr(colon + 1);
            host = authority.substr(0, colon);
        }
        if (!ValidHostName(host)) return false;
    }
    return !hasPort || ValidPort(port);
}

// Path, query and fragment: path characters, '/' and '?', escapes, one '#'.
bool ValidRest(std::string_view rest) {
    bool fragment = false;
    return EachChar(rest, [&](char c) {
        // exchange returns the old flag, so the first '#' is accepted and a second one refused.
        if (c == '#') return !std::exchange(fragment, true);
        return IsPathChar(c) || c == '/' || c == '?';
    });
}

// The link as it may appear in a log line: control and other bytes escaped, and cut short.
std::string Printable(std::string_view url) {
    // Counts bytes of the link, not of the output: an escaped byte takes four characters, so the
    // result can reach 800 plus the dots.
    constexpr size_t kMaxShown = 200;
    std::string out;
    for (size_t i = 0; i < url.size() && i < kMaxShown; ++i) {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
    if (url.size() > kMaxShown) out += "...";
    return out;
}

}  // namespace

bool IsSafeLink(std::string_view url) {
    size_t start;
    if (StartsWithIgnoringCase(url, "http://")) start = 7;
    else if (StartsWithIgnoringCase(url, "https://")) start = 8;
    else return false;
    for (char c : url) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7F) return false;
    }
    const size_t end = std::min(url.find_first_of("/?#", start), url.size());
    return ValidAuthority(url.substr(start, end - start)) && ValidRest(url.substr(end));
}

// Not virtual, so a derived opener supplies only Open and the check always comes first.
bool LinkOpener::OpenLink(std::string_view url) {
    if (!IsSafeLink(url)) {
        Log::Warning("Refused to open link \"" + Printable(url) +
                     "\": only well-formed http:// and https:// addresses are opened");
        return false;
    }
    if (!Open(std::string(url))) {
        Log::Warning("Could not open link \"" + Printable(url) + "\"");
        return false;
    }
    return true;
}

}  // namespace eng
