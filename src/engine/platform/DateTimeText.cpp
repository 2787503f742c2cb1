// Text form of DateTime: custom-pattern formatting and parsing of the usual
// numeric forms.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/DateTime.h"

namespace eng {
namespace {

constexpr const char* kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

void AppendNumber(std::string& out, int value, int minDigits) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", minDigits, value);
    out += buf;
}

// The full name, or its first three letters.
void AppendName(std::string& out, const char* name, bool full) { out.append(name, full ? std::strlen(name) : 3); }

}  // namespace

std::string DateTime::ToString() const { return ToString("yyyy/MM/dd HH:mm:ss"); }

std::string DateTime::ToString(std::string_view pattern) const {
    std::string out;
    const int64_t fraction = ticks_ % TimeSpan::TicksPerSecond;  // 7 digits
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '\'' || c == '"') {
            const size_t end = pattern.find(c, i + 1);
            const size_t stop = end == std::string_view::npos ? pattern.size() : end;
            out.append(pattern.substr(i + 1, stop - i - 1));
            i = stop + 1;
            continue;
        }
        if (c == '\\') {
            if (i + 1 < pattern.size()) out += pattern[i + 1];
            i += 2;
            continue;
        }
        if (c == '%') {  // marks a lone one-letter pattern, as in "%d"
            ++i;
            continue;
        }
        size_t n = 1;
        while (i + n < pattern.size() && pattern[i + n] == c) ++n;
        const int count = static_cast<int>(n);
        switch (c) {
            case 'y': {
                const int y = Year();
                AppendNumber(out, count <= 2 ? y % 100 : y, count == 1 ? 1 : count);
                break;
            }
            case 'M':
                if (count <= 2) AppendNumber(out, Month(), count);
                else AppendName(out, kMonthNames[Month() - 1], count >= 4);
                break;
            case 'd':
                if (count <= 2) AppendNumber(out, Day(), count);
                else AppendName(out, kDayNames[DayOfWeek()], count >= 4);
                break;
            case 'H': AppendNumber(out, Hour(), std::min(count, 2)); break;
            case 'h': AppendNumber(out, (Hour() + 11) % 12 + 1, std::min(count, 2)); break;
            case 'm': AppendNumber(out, Minute(), std::min(count, 2)); break;
            case 's': AppendNumber(out, Second(), std::min(count, 2)); break;
            case 'f': {
                if (count > 7) Log::Warning("DateTime: at most 7 fraction digits ('fffffff') can be shown");
                char digits[16];
                std::snprintf(digits, sizeof digits, "%07d", static_cast<int>(fraction));
                out.append(digits, std::min(count, 7));
                break;
            }
            case 't': out += count == 1 ? (Hour() < 12 ? "A" : "P") : (Hour() < 12 ? "AM" : "PM"); break;
            default: out.append(pattern.substr(i, n)); break;
        }
        i += n;
    }
    return out;
}

namespace {

// A cursor over the text for TryParse.
struct Reader {
    std::string_view text;
    size_t pos = 0;

    bool AtEnd() const { return pos == text.size(); }
    bool Take(char c) {
        if (AtEnd() || text[pos] != c) return false;
        ++pos;
        return true;
    }
    // Reads minDigits to maxDigits decimal digits; none when fewer are there.
    std::optional<int> Number(int minDigits, int maxDigits, int* digitsRead = nullptr) {
        int value = 0, n = 0;
        while (n < maxDigits && !AtEnd() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
            value = value * 10 + (text[pos] - '0');
            ++pos;
            ++n;
        }
        if (n < minDigits) return std::nullopt;
        // A run longer than allowed is not a number of this field.
        if (!AtEnd() && std::isdigit(static_cast<unsigned char>(text[pos]))) return std::nullopt;
        if (digitsRead) *digitsRead = n;
        return value;
    }
};

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    Reader r{TrimBlanks(text)};
    auto year = r.Number(4, 4);
    if (!year || r.AtEnd()) return std::nullopt;
    const char sep = r.text[r.pos];
    if (sep != '/' && sep != '-' && sep != '.') return std::nullopt;
    ++r.pos;
    auto month = r.Number(1, 2);
    if (!month || !r.Take(sep)) return std::nullopt;
    auto day = r.Number(1, 2);
    if (!day) return std::nullopt;

    int hour = 0, minute = 0, second = 0;
    int64_t fractionTicks = 0;
    if (!r.AtEnd()) {
        if (!r.Take('T')) {
            if (!r.Take(' ')) return std::nullopt;
            while (r.Take(' ')) {
            }
        }
        auto h = r.Number(1, 2);
        if (!h || !r.Take(':')) return std::nullopt;
        auto m = r.Number(1, 2);
        if (!m) return std::nullopt;
        hour = *h;
        minute = *m;
        if (r.Take(':')) {
            auto s = r.Number(1, 2);
            if (!s) return std::nullopt;
            second = *s;
            if (r.Take('.')) {
                int digits = 0;
                auto f = r.Number(1, 7, &digits);
                if (!f) return std::nullopt;
                fractionTicks = *f;
                for (; digits < 7; ++digits) fractionTicks *= 10;
            }
        }
        if (!r.AtEnd()) return std::nullopt;
    }
    auto result = TryCreate(*year, *month, *day, hour, minute, second);
    if (!result) return std::nullopt;
    return result->AddTicks(fractionTicks);
}

}  // namespace eng
