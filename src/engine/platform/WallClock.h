#pragma once
// The wall clock and its time zone. By default it reads the system clock and the
// system's local offset (daylight saving included); tests install a fake clock
// with a fixed offset. Local time = UTC + offset.
#include "engine/platform/DateTime.h"

namespace eng {

class WallClock {
public:
    static DateTime Now();     // local, kind Local
    static DateTime UtcNow();  // kind Utc
    static DateTime Today();   // local midnight, kind Local

    // The offset from UTC in effect at a moment given in UTC, and at a moment
    // given in local time (the kind of the argument is not looked at).
    static TimeSpan OffsetAtUtc(DateTime utc);
    static TimeSpan OffsetAtLocal(DateTime local);

    // Freezes the clock at a UTC moment (the ticks are taken as UTC whatever the
    // kind) with a fixed zone; Advance moves the frozen clock.
    static void SetFake(DateTime utc, int utcOffsetMinutes);
    static void Advance(TimeSpan span);
    static bool IsFake();
    // A fixed zone instead of the system's; offsets beyond ±14 h are clamped.
    static void SetTimeZoneOffset(int utcOffsetMinutes);
    // Back to the system's zone (with its summer time; TZ after tzset), keeping a fake clock.
    static void UseSystemZone();
    // Back to the system clock and the system zone.
    static void ClearFake();
};

}  // namespace eng
