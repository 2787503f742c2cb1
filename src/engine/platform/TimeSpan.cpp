/*
 * Does the out-of-line arithmetic, conversion and printing of time spans. Integer work goes
 * through saturating helpers and floating-point work through TicksFromDouble, so results stop at
 * the ends of the int64 range instead of wrapping.
 */
#include "engine/platform/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

namespace eng {
namespace timespan_detail {

// A sum overflows only when both operands have the same sign, so the sign of b alone tells which
// end was passed.
int64_t AddSaturating(int64_t a, int64_t b) {
    int64_t r;
    if (!__builtin_add_overflow(a, b, &r)) return r;
    return b > 0 ? INT64_MAX : INT64_MIN;
}

// Subtracting a negative b moves upward, so the ends are the reverse of those in addition.
int64_t SubtractSaturating(int64_t a, int64_t b) {
    int64_t r;
    if (!__builtin_sub_overflow(a, b, &r)) return r;
    return b < 0 ? INT64_MAX : INT64_MIN;
}

namespace {
// On overflow neither operand is zero, so differing signs mean a negative product.
int64_t MulSaturating(int64_t a, int64_t b) {
    int64_t r;
    if (!__builtin_mul_overflow(a, b, &r)) return r;
    return (a < 0) != (b < 0) ? INT64_MIN : INT64_MAX;
}
}  // namespace

int64_t TicksFromDouble(double value, double scale, const char* what) {
    if (std::isnan(value)) {
        Log::Warning(std::string("TimeSpan: ") + what + " is not a number; using zero");
        return 0;
    }
    // Rounds to the nearest tick, halves away from zero: 1.5 with the scale of a second gives
    // 15,000,000.
    double ticks = std::round(value * scale);
    // 2^63 as a double; anything at or beyond it does not fit.
    if (ticks >= 9223372036854775807.0) return INT64_MAX;
    // Both ends are cut off before the cast, because converting a double that does not fit into
    // int64_t is undefined.
    if (ticks <= -9223372036854775807.0) return INT64_MIN;
    return static_cast<int64_t>(ticks);
}

}  // namespace timespan_detail

using timespan_detail::AddSaturating;
using timespan_detail::MulSaturating;
using timespan_detail::SubtractSaturating;
using timespan_detail::TicksFromDouble;

// Components are summed with their own signs, so 1 day and -2 hours give 22 hours. Each step
// saturates by itself: if the days already reach the end of the range, a later negative part
// counts back from that end, not from the true sum.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    int64_t t = MulSaturating(days, TicksPerDay);
    t = AddSaturating(t, MulSaturating(hours, TicksPerHour));
    t = AddSaturating(t, MulSaturating(minutes, TicksPerMinute));
    t = AddSaturating(t, MulSaturating(seconds, TicksPerSecond));
    ticks_ = AddSaturating(t, MulSaturating(milliseconds, TicksPerMillisecond));
}

TimeSpan TimeSpan::FromMilliseconds(double value) {
    return TimeSpan(TicksFromDouble(value, TicksPerMillisecond, "milliseconds"));
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return TimeSpan(TicksFromDouble(value, TicksPerSecond, "seconds"));
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return TimeSpan(TicksFromDouble(value, TicksPerMinute, "minutes"));
}
TimeSpan TimeSpan::FromHours(double value) { return TimeSpan(TicksFromDouble(value, TicksPerHour, "hours")); }
TimeSpan TimeSpan::FromDays(double value) { return TimeSpan(TicksFromDouble(value, TicksPerDay, "days")); }

// The negative range is one tick longer than the positive, so negating MinValue gives MaxValue,
// one tick short of its magnitude.
TimeSpan TimeSpan::operator-() const { return TimeSpan(ticks_ == INT64_MIN ? INT64_MAX : -ticks_); }
TimeSpan TimeSpan::Duration() const { return ticks_ < 0 ? -*this : *this; }
TimeSpan TimeSpan::operator+(TimeSpan o) const { return TimeSpan(AddSaturating(ticks_, o.ticks_)); }
TimeSpan TimeSpan::operator-(TimeSpan o) const { return TimeSpan(SubtractSaturating(ticks_, o.ticks_)); }
// Goes through double, so spans beyond 2^53 ticks, about 28 years, may lose single ticks even with
// a factor of 1.
TimeSpan TimeSpan::operator*(double factor) const {
    return TimeSpan(TicksFromDouble(static_cast<double>(ticks_), factor, "factor"));
}
TimeSpan TimeSpan::operator/(double divisor) const {
    if (divisor == 0) {
        if (ticks_ == 0) return Zero();
        // signbit tells -0.0 from 0.0, which compare equal: a positive span divided by -0.0 gives
        // MinValue.
        return (ticks_ > 0) != std::signbit(divisor) ? MaxValue() : MinValue();
    }
    // The quotient is passed as the value with scale 1, so a NaN divisor gives zero with a
    // warning.
    return TimeSpan(TicksFromDouble(static_cast<double>(ticks_) / divisor, 1.0, "quotient"));
}

std::string TimeSpan::ToString() const {
    // Work on the magnitude as unsigned so MinValue prints without overflow.
    uint64_t t = ticks_ < 0 ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
    uint64_t days = t / TicksPerDay;
    uint64_t rest = t % TicksPerDay;
    char buf[64];
    // n is the write position, carried from piece to piece. The longest text, that of MinValue,
    // has 26 characters and fits easily.
    int n = std::snprintf(buf, sizeof buf, "%s", ticks_ < 0 ? "-" : "");
    if (days) n += std::snprintf(buf + n, sizeof buf - n, "%llu.", static_cast<unsigned long long>(days));
    n += std::snprintf(buf + n, sizeof buf - n, "%02u:%02u:%02u", static_cast<unsigned>(rest / TicksPerHour),
                       static_cast<unsigned>(rest / TicksPerMinute % 60),
                       static_cast<unsigned>(rest / TicksPerSecond % 60));
    // Seven digits match the ten million ticks in a second, so half a second prints as ".5000000"
    // and a whole second prints no fraction.
    if (uint64_t frac = rest % TicksPerSecond)
        std::snprintf(buf + n, sizeof buf - n, ".%07u", static_cast<unsigned>(frac));
    return buf;
}

}  // namespace eng
