#pragma once
// The one log sink. Lines are kept in memory (bounded) so tests can read them;
// warnings and errors are echoed to stderr, and everything when verbose is on.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    // Logs "<name> is null" when a part a component looked up is missing;
    // gives whether it is there.
    static bool Present(bool present, std::string_view name) {
        if (!present) Error(std::string(name) + " is null");
        return present;
    }
    static void Write(LogLevel level, std::string_view text);

    static const std::vector<LogLine>& Lines();
    // True when any kept line contains the text.
    static bool Contains(std::string_view text);
    static size_t Count(std::string_view text);
    static void Clear();
    static void SetEcho(bool everything);
};

}  // namespace eng
