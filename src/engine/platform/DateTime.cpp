/*
 * Does calendar arithmetic on a single count of ticks since 0001-01-01, with a kind that travels
 * alongside it. Two inverse conversions link day numbers to year, month and day; the time of day
 * is the remainder within a day. Constructors clamp bad input and log a warning, the Try functions
 * return nullopt instead, and the Add functions stop at the ends of the range. Only the changes
 * between local and universal time ask WallClock for an offset.
 */
#include "engine/platform/DateTime.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/platform/WallClock.h"

namespace eng {
namespace {

using timespan_detail::AddSaturating;
using timespan_detail::SubtractSaturating;
using timespan_detail::TicksFromDouble;

constexpr int64_t kTicksPerDay = TimeSpan::TicksPerDay;
constexpr int kDaysTo1970 = 719'162;  // 0001-01-01 to 1970-01-01

struct Civil {
    int year, month, day;
};

// Days since 0001-01-01 for a valid date (after H. Hinnant's days_from_civil).
int64_t DaysFromCivil(int y, int m, int d) {
    // January and February count as the end of the previous year. The leap day then comes last and
    // shifts no other month.
    y -= m <= 2;
    const int era = y / 400;  // years are positive here
    const int yoe = y - era * 400;
    // Days since 1 March: 1 March gives 0 and 1 January gives (153 * 10 + 2) / 5 = 306.
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years or 146097 days. For 0001-01-01 this is 0 + 306 - 719468 + 719162 = 0,
    // and for 1970-01-01 it is 719162.
    return static_cast<int64_t>(era) * 146097 + doe - 719468 + kDaysTo1970;
}

Civil CivilFromDays(int64_t days) {
    // Day 0 becomes 306, so the value is never negative for a valid date and plain division rounds
    // the right way.
    const int64_t z = days - kDaysTo1970 + 719468;
    const int64_t era = z / 146097;
    const int doe = static_cast<int>(z - era * 146097);
    // The corrections take out leap days before dividing by 365. On the last day of an era, 146096
    // - 100 + 4 - 1 = 145999 gives year 399, where 146096 / 365 would give 400.
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int d = doy - (153 * mp + 2) / 5 + 1;
    const int m = mp < 10 ? mp + 3 : mp - 9;
    // January and February get back the year that DaysFromCivil took from them.
    return {static_cast<int>(yoe + era * 400) + (m <= 2), m, d};
}

// Leap seconds and 24:00 are refused: seconds end at 59 and hours at 23.
bool FieldsValid(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
           second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000;
}

// Expects fields that are already valid or clamped; it checks nothing itself.
int64_t TicksOf(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return DaysFromCivil(year, month, day) * kTicksPerDay + hour * TimeSpan::TicksPerHour +
           minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
           millisecond * TimeSpan::TicksPerMillisecond;
}

int64_t ClampTicks(int64_t ticks) { return std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks); }

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ClampTicks(ticks)), kind_(kind) {
    if (ticks_ != ticks)
        Log::Warning("DateTime: tick count " + std::to_string(ticks) + " is out of range; clamped to " +
                     std::to_string(ticks_));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    if (!FieldsValid(year, month, day, hour, minute, second, millisecond)) {
        // The text is made before clamping so that the warning can show what was passed in.
        char given[96];
        std::snprintf(given, sizeof given, "%d-%d-%d %d:%d:%d.%d", year, month, day, hour, minute, second,
                      millisecond);
        year = std::clamp(year, 1, 9999);
        month = std::clamp(month, 1, 12);
        // The day comes after year and month because its limit depends on them: 2023-2-31 becomes
        // 2023-2-28.
        day = std::clamp(day, 1, DaysInMonth(year, month));
        hour = std::clamp(hour, 0, 23);
        minute = std::clamp(minute, 0, 59);
        second = std::clamp(second, 0, 59);
        millisecond = std::clamp(millisecond, 0, 999);
        // Must be set before the warning below, whose ToString call formats this object.
        ticks_ = TicksOf(year, month, day, hour, minute, second, millisecond);
        Log::Warning(std::string("DateTime: invalid date or time ") + given + "; clamped to " +
                     ToString("yyyy-MM-dd HH:mm:ss.fff"));
        return;
    }
    ticks_ = TicksOf(year, month, day, hour, minute, second, millisecond);
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
    if (!FieldsValid(year, month, day, hour, minute, second, millisecond)) return std::nullopt;
    return FromValid(TicksOf(year, month, day, hour, minute, second, millisecond), kind);
}

std::optional<DateTime> DateTime::TryFromTicks(int64_t ticks, DateTimeKind kind) {
    if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
    return FromValid(ticks, kind);
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Guards the table index. The 0 also makes every day of a bad month invalid.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int DateTime::Year() const { return CivilFromDays(ticks_ / kTicksPerDay).year; }
int DateTime::Month() const { return CivilFromDays(ticks_ / kTicksPerDay).month; }
int DateTime::Day() const { return CivilFromDays(ticks_ / kTicksPerDay).day; }
int DateTime::Hour() const { return TimeOfDay().Hours(); }
int DateTime::Minute() const { return TimeOfDay().Minutes(); }
int DateTime::Second() const { return TimeOfDay().Seconds(); }
int DateTime::Millisecond() const { return TimeOfDay().Milliseconds(); }
// Sunday is 0. Day 719162, 1970-01-01, gives 719163 % 7 = 4, a Thursday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7); }  // day 0 was a Monday
int DateTime::DayOfYear() const {
    const int64_t days = ticks_ / kTicksPerDay;
    // The added 1 makes 1 January day 1, not day 0.
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}
DateTime DateTime::Date() const { return FromValid(ticks_ - ticks_ % kTicksPerDay, kind_); }
TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ticks_ % kTicksPerDay); }

// The sum saturates before it is clamped. A wrapped sum could turn negative and end up at the
// first date when it should stop at the last.
DateTime DateTime::AddTicks(int64_t ticks) const { return FromValid(ClampTicks(AddSaturating(ticks_, ticks)), kind_); }
DateTime DateTime::operator-(TimeSpan span) const {
    // Subtracts directly instead of adding a negated span, because the smallest int64 has no
    // positive counterpart.
    return FromValid(ClampTicks(SubtractSaturating(ticks_, span.Ticks())), kind_);
}
DateTime DateTime::AddMilliseconds(double value) const {
    return AddTicks(TicksFromDouble(value, TimeSpan::TicksPerMillisecond, "milliseconds"));
}
DateTime DateTime::AddSeconds(double value) const {
    return AddTicks(TicksFromDouble(value, TimeSpan::TicksPerSecond, "seconds"));
}
DateTime DateTime::AddMinutes(double value) const {
    return AddTicks(TicksFromDouble(value, TimeSpan::TicksPerMinute, "minutes"));
}
DateTime DateTime::AddHours(double value) const {
    return AddTicks(TicksFromDouble(value, TimeSpan::TicksPerHour, "hours"));
}
DateTime DateTime::AddDays(double value) const { return AddTicks(TicksFromDouble(value, kTicksPerDay, "days")); }

DateTime DateTime::AddMonths(int months) const {
    const Civil c = CivilFromDays(ticks_ / kTicksPerDay);
    // Counts months from year 0 in 64 bits, so no int argument can overflow it. January 2024 is
    // 24288; adding 13 gives 24301, which splits into year 2025 and remainder 1, February.
    const int64_t index = static_cast<int64_t>(c.year) * 12 + (c.month - 1) + months;
    // Index 12 is January of year 1. Results outside years 1 to 9999 become the first or last
    // tick, and the original time of day is dropped.
    if (index < 12) return FromValid(0, kind_);
    if (index >= 10000 * 12) return FromValid(MaxTicks, kind_);
    const int year = static_cast<int>(index / 12);
    const int month = static_cast<int>(index % 12) + 1;
    // Shortens the day to fit the target month: 31 January 2024 plus 13 months is 28 February
    // 2025. Going back 13 months then gives 28 January, so the step is not always reversible.
    const int day = std::min(c.day, DaysInMonth(year, month));
    return FromValid(DaysFromCivil(year, month, day) * kTicksPerDay + ticks_ % kTicksPerDay, kind_);
}

DateTime DateTime::AddYears(int years) const {
    // Clamp first so years × 12 cannot overflow; the result saturates anyway.
    return AddMonths(std::clamp(years, -10000, 10000) * 12);
}

DateTime DateTime::ToLocalTime() const {
    // A value not marked Local is taken as UTC, so the kind must be right before the call. A
    // second call changes nothing.
    if (kind_ == DateTimeKind::Local) return *this;
    return (*this + WallClock::OffsetAtUtc(*this)).WithKind(DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // Here a value not marked Utc is taken as local time, and the offset is looked up by that
    // local reading.
    return (*this - WallClock::OffsetAtLocal(*this)).WithKind(DateTimeKind::Utc);
}

// Converts to UTC first, so the same moment gives the same number whichever kind it carries.
// Moments before the epoch come out negative.
int64_t DateTime::ToFileTime() const { return ToUniversalTime().ticks_ - FileTimeEpochTicks; }

std::optional<DateTime> DateTime::FromFileTime(int64_t fileTime) {
    // The saturating sum keeps a huge input out of range, so TryFromTicks refuses it; a wrapped
    // sum might pass as a valid date.
    auto utc = TryFromTicks(AddSaturating(fileTime, FileTimeEpochTicks), DateTimeKind::Utc);
    if (!utc) return std::nullopt;
    return utc->ToLocalTime();
}

}  // namespace eng
