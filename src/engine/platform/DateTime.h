#pragma once
// Calendar date-time in 100 ns ticks from 0001-01-01 00:00, proleptic Gregorian,
// and the wall clock that says what "now" is. The clock is replaceable so tests
// can set the date, the time and the time zone.
#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class TimeSpan {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    static constexpr TimeSpan FromSeconds(double s) { return TimeSpan(static_cast<int64_t>(s * TicksPerSecond)); }
    static constexpr TimeSpan FromMinutes(double m) { return TimeSpan(static_cast<int64_t>(m * TicksPerMinute)); }
    static constexpr TimeSpan FromHours(double h) { return TimeSpan(static_cast<int64_t>(h * TicksPerHour)); }
    static constexpr TimeSpan FromDays(double d) { return TimeSpan(static_cast<int64_t>(d * TicksPerDay)); }

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t ticks_ = 0;
};

class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    // Ticks of 1601-01-01, where file times count from.
    static constexpr int64_t FileTimeEpochTicks = 504'911'232'000'000'000;

    constexpr DateTime() = default;  // the minimum value
    // Ticks outside the representable range are clamped into it.
    constexpr explicit DateTime(int64_t ticks) : ticks_(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)) {}
    // Out-of-range parts give the minimum value; use FromParts to tell.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0);

    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / 10'000 % 1000); }
    int DayOfWeek() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerDay + 1) % 7); }  // 0 = Sunday
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan span) const { return DateTime(ticks_ + span.Ticks()); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }

    TimeSpan operator-(DateTime o) const { return TimeSpan(ticks_ - o.ticks_); }
    DateTime operator-(TimeSpan s) const { return Add(-s); }
    DateTime operator+(TimeSpan s) const { return Add(s); }
    constexpr auto operator<=>(const DateTime&) const = default;

    // Formats with the patterns yyyy, yy, MM, M, dd, d, HH, H, mm, m, ss, s, fff;
    // any other character is copied.
    std::string ToString(std::string_view format = "yyyy/MM/dd HH:mm:ss") const;
    // File time of this value read as UTC: 100 ns ticks since 1601-01-01.
    int64_t ToFileTimeUtc() const { return ticks_ - FileTimeEpochTicks; }

private:
    int64_t ticks_ = 0;
};

// Where "now" comes from. The default one reads the system clock and zone.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime UtcNow() const = 0;
    // Offset of local time from UTC at the given UTC moment.
    virtual TimeSpan UtcOffset(DateTime utc) const = 0;
};

// A clock for tests: the time stands still until set or advanced.
class FakeClock : public Clock {
public:
    explicit FakeClock(DateTime localNow = DateTime(2024, 1, 1, 12, 0, 0), TimeSpan offset = TimeSpan())
        : offset_(offset), utc_(localNow - offset) {}
    DateTime UtcNow() const override { return utc_; }
    TimeSpan UtcOffset(DateTime) const override { return offset_; }
    void SetLocalNow(DateTime local) { utc_ = local - offset_; }
    void SetOffset(TimeSpan offset) { offset_ = offset; }
    void Advance(TimeSpan span) { utc_ = utc_ + span; }

private:
    TimeSpan offset_;
    DateTime utc_;
};

class WallClock {
public:
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime ToLocal(DateTime utc);
    static DateTime ToUtc(DateTime local);
    // Replaces the clock; nullptr puts the system clock back.
    static void Install(std::shared_ptr<Clock> clock);
    static const Clock& Current();
};

}  // namespace eng
