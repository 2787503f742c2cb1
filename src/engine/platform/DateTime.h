#pragma once
// A calendar date and time of day as 100 ns ticks since 0001-01-01 00:00:00 in
// the proleptic Gregorian calendar, up to 9999-12-31 23:59:59.9999999.
//
// Bad fields or tick counts never give an invalid value: TryCreate reports them
// as none, the constructors clamp into range and log a warning. Arithmetic that
// runs past either end saturates at MinValue or MaxValue (so MinValue minus ten
// minutes is still MinValue and compares as "long ago").
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/TimeSpan.h"

namespace eng {

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01
    static constexpr int64_t FileTimeEpochTicks = 504'911'232'000'000'000;  // 1601-01-01

    constexpr DateTime() = default;  // MinValue
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);
    static std::optional<DateTime> TryFromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
    static constexpr bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }
    // 0 for a month outside 1..12.
    static int DaysInMonth(int year, int month);

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    DateTime WithKind(DateTimeKind kind) const { return FromValid(ticks_, kind); }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfWeek() const;  // 0 = Sunday … 6 = Saturday
    int DayOfYear() const;  // 1 … 366
    DateTime Date() const;  // midnight of the same day, same kind
    TimeSpan TimeOfDay() const;

    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // Keeps the time of day; the day is clamped to the length of the target month
    // (Jan 31 + 1 month = Feb 28 or 29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

    // Like the usual date-time types, comparison looks at the ticks only, not the kind.
    bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    std::strong_ordering operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

    // Through the current time zone of WallClock. A Local value stays as it is in
    // ToLocalTime, a Utc value in ToUniversalTime; Unspecified is taken as UTC by
    // ToLocalTime and as local by ToUniversalTime.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    // 100 ns intervals since 1601-01-01 UTC (the value is converted to UTC first;
    // negative before 1601). FromFileTime gives local time, none when out of range.
    int64_t ToFileTime() const;
    static std::optional<DateTime> FromFileTime(int64_t fileTime);

    // Custom pattern: yyyy yy y, MM M (MMM MMMM month names), dd d (ddd dddd day
    // names), HH H, hh h, mm m, ss s, f… (1-7 fraction digits), tt t (AM/PM);
    // text in '…' or "…" and a character after \ are literal, as is anything else.
    std::string ToString(std::string_view pattern) const;
    std::string ToString() const;  // "yyyy/MM/dd HH:mm:ss"

    // Date "y/M/d", "y-M-d" or "y.M.d" (year of 4 digits, month and day of 1-2),
    // optionally followed by a blank or 'T' and "H:mm" or "H:mm:ss[.fffffff]".
    // Leading and trailing blanks are allowed; anything else gives none.
    static std::optional<DateTime> TryParse(std::string_view text);

private:
    static constexpr DateTime FromValid(int64_t ticks, DateTimeKind kind) {
        DateTime d;
        d.ticks_ = ticks;
        d.kind_ = kind;
        return d;
    }
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace eng
