/*
 * Supplies the current time and the UTC offset, either from the system or from values set by the
 * program. All calls share one ClockState, whose two optional members override the clock and the
 * zone independently; an empty one means the system is asked. Now and Today derive from UtcNow, so
 * a fake time reaches them as well.
 */
#include "engine/platform/WallClock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>

#include "engine/core/Log.h"

namespace eng {
namespace {

// 840 minutes either way; OffsetFromMinutes turns 900 into 840 with a warning.
constexpr int kMaxOffsetMinutes = 14 * 60;

struct ClockState {
    std::optional<int64_t> fakeUtcTicks;
    std::optional<TimeSpan> fixedOffset;
};

ClockState& state() {
    static ClockState s;
    return s;
}

int64_t SystemUtcTicks() {
    using namespace std::chrono;
    // Converts the system clock's own unit to 100 ns ticks, so the count can be added to the
    // epoch's ticks directly.
    const auto since1970 = duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(
        system_clock::now().time_since_epoch());
    return DateTime::UnixEpochTicks + since1970.count();
}

// The system zone's offset at a UTC moment; UTC itself when the system cannot tell.
TimeSpan SystemOffsetAt(int64_t utcTicks) {
    const std::time_t seconds =
        static_cast<std::time_t>((utcTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return TimeSpan::Zero();
    // tm_gmtoff is in seconds, positive east of UTC, and includes daylight saving.
    return TimeSpan(static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

TimeSpan OffsetFromMinutes(int minutes) {
    const int clamped = std::clamp(minutes, -kMaxOffsetMinutes, kMaxOffsetMinutes);
    if (clamped != minutes)
        Log::Warning("WallClock: UTC offset of " + std::to_string(minutes) + " minutes is out of range; using " +
                     std::to_string(clamped));
    return TimeSpan(static_cast<int64_t>(clamped) * TimeSpan::TicksPerMinute);
}

}  // namespace

DateTime WallClock::UtcNow() {
    const ClockState& s = state();
    return DateTime(s.fakeUtcTicks ? *s.fakeUtcTicks : SystemUtcTicks(), DateTimeKind::Utc);
}

DateTime WallClock::Now() { return UtcNow().ToLocalTime(); }

DateTime WallClock::Today() { return Now().Date(); }

// A fixed offset applies to every moment, so utc matters only when the system zone is used.
TimeSpan WallClock::OffsetAtUtc(DateTime utc) {
    const ClockState& s = state();
    return s.fixedOffset ? *s.fixedOffset : SystemOffsetAt(utc.Ticks());
}

TimeSpan WallClock::OffsetAtLocal(DateTime local) {
    const ClockState& s = state();
    if (s.fixedOffset) return *s.fixedOffset;
    // Guess the UTC moment with the offset at the local reading taken as UTC, then
    // use the offset in effect there; right except inside a daylight-saving switch.
    const TimeSpan guess = SystemOffsetAt(local.Ticks());
    // Example: a zone goes from -5 to -4 hours at 07:00 UTC. Local 03:30 that day, read as UTC, is
    // before the switch and gives -5; 03:30 plus 5 hours is 08:30 UTC, after it, so the result is
    // -4.
    return SystemOffsetAt((local - guess).Ticks());
}

// Sets clock and zone together, so results do not depend on the machine's zone. The time then
// stands still until Advance or another SetFake.
void WallClock::SetFake(DateTime utc, int utcOffsetMinutes) {
    ClockState& s = state();
    s.fakeUtcTicks = utc.Ticks();
    s.fixedOffset = OffsetFromMinutes(utcOffsetMinutes);
}

void WallClock::Advance(TimeSpan span) {
    ClockState& s = state();
    if (!s.fakeUtcTicks) {
        Log::Warning("WallClock: Advance needs a fake clock (SetFake); the system clock was not changed");
        return;
    }
    // Rebuilds a DateTime from the stored ticks so that its own addition applies the span.
    s.fakeUtcTicks = (DateTime(*s.fakeUtcTicks) + span).Ticks();
}

bool WallClock::IsFake() { return state().fakeUtcTicks.has_value(); }

// Leaves the clock alone: the system time can run with a fixed offset.
void WallClock::SetTimeZoneOffset(int utcOffsetMinutes) { state().fixedOffset = OffsetFromMinutes(utcOffsetMinutes); }

// Drops only the offset; a fake time stays in force.
void WallClock::UseSystemZone() { state().fixedOffset.reset(); }

// Also drops an offset set through SetTimeZoneOffset, as the whole state is replaced.
void WallClock::ClearFake() { state() = ClockState{}; }

}  // namespace eng
