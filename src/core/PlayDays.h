#pragma once
// The day rules of the start-up: is this the first start of a calendar day, and
// does it continue a run of consecutive days?
#include "engine/platform/DateTime.h"

struct PlayDays {
    // A last play on an earlier calendar date. A last play in the future (the
    // clock was set back) never counts.
    static bool IsFirstLoginToday(eng::DateTime lastPlay, eng::DateTime now);
    // The last play was on the calendar day before today.
    static bool ContinuesRun(eng::DateTime lastPlay, eng::DateTime now);
    // The consecutive-days count after a first login: one more when the run
    // continues, otherwise a new run of 1. Unchanged when the last play was today.
    static int NextConGameDay(int conGameDay, eng::DateTime lastPlay, eng::DateTime now);
};
