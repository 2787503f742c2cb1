/*
 * Compares calendar dates, not elapsed hours, so 23:59 and 00:01 the next day are two days.
 */
#include "core/PlayDays.h"

#include "engine/math/Saturate.h"

bool PlayDays::IsFirstLoginToday(eng::DateTime lastPlay, eng::DateTime now) {
    return lastPlay <= now && lastPlay.Date() != now.Date();
}

bool PlayDays::ContinuesRun(eng::DateTime lastPlay, eng::DateTime now) {
    return lastPlay.Date() == now.Date().AddDays(-1);
}

int PlayDays::NextConGameDay(int conGameDay, eng::DateTime lastPlay, eng::DateTime now) {
    if (lastPlay.Date() == now.Date()) return conGameDay;
    // From a count of 4, a last play yesterday gives 5, one two days ago gives 1.
    return ContinuesRun(lastPlay, now) ? eng::AddClamped(conGameDay, 1) : 1;
}
