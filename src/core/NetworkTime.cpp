#include "core/NetworkTime.h"

#include <charconv>
#include <cmath>

#include "core/GameControl.h"
#include "engine/core/Log.h"
#include "engine/platform/WallClock.h"
#include "net/AppConfig.h"

namespace {

constexpr size_t kPrefixChars = 2;
constexpr int64_t kTicksPerMs = eng::TimeSpan::TicksPerMillisecond;
// The last answer that still leaves room for any zone's offset inside the calendar.
constexpr double kMaxMs = static_cast<double>(
    (eng::DateTime::MaxTicks - eng::DateTime::UnixEpochTicks - eng::TimeSpan::TicksPerDay) /
    kTicksPerMs);

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The text after its first n UTF-8 characters, or none when it has no more.
std::optional<std::string_view> AfterChars(std::string_view text, size_t n) {
    size_t i = 0;
    for (size_t chars = 0; chars < n; ++chars) {
        if (i >= text.size()) return std::nullopt;
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    if (i >= text.size()) return std::nullopt;
    return text.substr(i);
}

eng::Routine Fetch(eng::Ref<GameControl> owner, std::string url, WebRequest::Options options,
                   std::function<void()> done) {
    std::string why;
    std::optional<eng::DateTime> time;
    if (url.empty()) {
        why = "no TimeServiceUrl is set";
    } else {
        WebRequest request(url, options);
        while (!request.Poll()) co_await eng::Wait::NextFrame();
        if (!request.succeeded())
            why = request.error();
        else if (request.status() != 200)
            why = "the service answered status " + std::to_string(request.status());
        else
            time = NetworkTime::ReadAnswer(request.text(), why);
    }
    GameControl* gc = owner.get();
    if (!gc) co_return;
    if (time) {
        gc->networkTime = *time;
        eng::Log::Info("网络时间: " + time->ToString());
    } else {
        gc->networkTime = eng::WallClock::Now();
        eng::Log::Warning("NetworkTime: " + why + "; the device clock is used");
        eng::Log::Error("获取网络时间失败");
    }
    if (done) done();
}

}  // namespace

eng::RoutineHandle NetworkTime::FetchNetworkTime(std::function<void()> done) {
    return gc_.StartRoutine(Fetch(eng::Ref<GameControl>(&gc_), AppConfig::Get().TimeServiceUrl,
                                  request, std::move(done)),
                            kRoutineName);
}

std::optional<eng::DateTime> NetworkTime::ReadAnswer(std::string_view text, std::string& why) {
    const auto rest = AfterChars(text, kPrefixChars);
    const std::string_view number = rest ? Trimmed(*rest) : std::string_view{};
    if (Trimmed(text).empty() || number.empty()) {
        why = "the answer \"" + std::string(text.substr(0, 32)) + "\" holds no time";
        return std::nullopt;
    }
    // from_chars reads the C locale's digits whatever the player's locale is.
    double ms = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), ms);
    const bool whole = end == number.data() + number.size();
    if (!whole || (error != std::errc{} && error != std::errc::result_out_of_range) ||
        !std::isfinite(ms)) {
        why = "the answer's time \"" + std::string(number.substr(0, 32)) + "\" is not a number";
        return std::nullopt;
    }
    if (error != std::errc{} || ms < 0 || ms > kMaxMs) {
        why = "the answer's time \"" + std::string(number.substr(0, 32)) + "\" is out of range";
        return std::nullopt;
    }
    const double wholeMs = std::floor(ms);
    const int64_t ticks =
        static_cast<int64_t>(wholeMs) * kTicksPerMs + std::llround((ms - wholeMs) * kTicksPerMs);
    return eng::DateTime(eng::DateTime::UnixEpochTicks + ticks, eng::DateTimeKind::Utc)
        .ToLocalTime();
}
