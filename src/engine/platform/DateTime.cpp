#include "engine/platform/DateTime.h"

#include <chrono>
#include <ctime>

namespace eng {

namespace {

// Days from 0001-01-01 to the given civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + 719162;  // 719162 days from 0001-01-01 to 1970-01-01
}

struct Civil {
    int year, month, day;
};

Civil CivilFromTicks(int64_t ticks) {
    int64_t z = ticks / TimeSpan::TicksPerDay - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

void AppendNumber(std::string& out, int value, size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) out.append(width - digits.size(), '0');
    out += digits;
}

class SystemClock : public Clock {
public:
    DateTime UtcNow() const override {
        auto since = std::chrono::system_clock::now().time_since_epoch();
        int64_t ticks100ns = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
        return DateTime(ticks100ns + DateTime(1970, 1, 1).Ticks());
    }
    TimeSpan UtcOffset(DateTime utc) const override {
        std::time_t t = static_cast<std::time_t>((utc - DateTime(1970, 1, 1)).Ticks() / TimeSpan::TicksPerSecond);
        std::tm local{};
        if (!localtime_r(&t, &local)) return TimeSpan();
        return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
    }
};

std::shared_ptr<Clock>& InstalledClock() {
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}

}  // namespace

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    int64_t ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                    minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
    return DateTime(ticks);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime(FromParts(year, month, day, hour, minute, second).value_or(DateTime())) {}

int DateTime::Year() const { return CivilFromTicks(ticks_).year; }
int DateTime::Month() const { return CivilFromTicks(ticks_).month; }
int DateTime::Day() const { return CivilFromTicks(ticks_).day; }

std::string DateTime::ToString(std::string_view format) const {
    const Civil c = CivilFromTicks(ticks_);
    std::string out;
    size_t i = 0;
    while (i < format.size()) {
        char ch = format[i];
        size_t run = 1;
        while (i + run < format.size() && format[i + run] == ch) ++run;
        switch (ch) {
            case 'y':
                if (run >= 4) AppendNumber(out, c.year, 4);
                else AppendNumber(out, c.year % 100, run);
                break;
            case 'M': AppendNumber(out, c.month, run >= 2 ? 2 : 1); break;
            case 'd': AppendNumber(out, c.day, run >= 2 ? 2 : 1); break;
            case 'H': AppendNumber(out, Hour(), run >= 2 ? 2 : 1); break;
            case 'm': AppendNumber(out, Minute(), run >= 2 ? 2 : 1); break;
            case 's': AppendNumber(out, Second(), run >= 2 ? 2 : 1); break;
            case 'f': AppendNumber(out, static_cast<int>(ticks_ / 10'000 % 1000), 3); break;
            default: out.append(run, ch); break;
        }
        i += run;
    }
    return out;
}

DateTime WallClock::UtcNow() { return Current().UtcNow(); }
DateTime WallClock::Now() { return ToLocal(UtcNow()); }
DateTime WallClock::ToLocal(DateTime utc) { return utc + Current().UtcOffset(utc); }
DateTime WallClock::ToUtc(DateTime local) { return local - Current().UtcOffset(local - Current().UtcOffset(local)); }

void WallClock::Install(std::shared_ptr<Clock> clock) {
    InstalledClock() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

const Clock& WallClock::Current() { return *InstalledClock(); }

}  // namespace eng
