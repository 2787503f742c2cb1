#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>

namespace eng {
namespace {
constexpr size_t kMaxLines = 20000;

struct Sink {
    std::vector<LogLine> lines;
    bool echoAll = std::getenv("COLAKICK_VERBOSE") != nullptr;
};

Sink& sink() {
    static Sink s;
    return s;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    Sink& s = sink();
    if (s.lines.size() >= kMaxLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxLines / 2);
    s.lines.push_back({level, std::string(text)});
    if (s.echoAll || level != LogLevel::Info) {
        const char* tag = level == LogLevel::Error ? "error" : (level == LogLevel::Warning ? "warning" : "info");
        std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(text.size()), text.data());
    }
}

const std::vector<LogLine>& Log::Lines() { return sink().lines; }

bool Log::Contains(std::string_view text) { return Count(text) > 0; }

size_t Log::Count(std::string_view text) {
    size_t n = 0;
    for (const auto& l : sink().lines)
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}

void Log::Clear() { sink().lines.clear(); }

void Log::SetEcho(bool everything) { sink().echoAll = everything; }

}  // namespace eng
