/*
 * Runs a six-hour round of oil prices: a random walk adds one price per hour, and units bought at
 * the latest price are sold together at the last hour's. Advance comes first at a new hour,
 * because lastPrice, BuyRefusal, Buy and Settle all work from the end of the stored price list.
 * That list and the totals live in the OilMarketInfo passed in, while the time of the last update
 * is a static shared by every OilRound.
 */
#include "machine/OilRound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/platform/Random.h"

namespace {

// Stored figures are not trusted to stay small: sums and products are made in
// 64 bits and kept within an int.
int Clamped(double v) {
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(v, lo, hi));
}
int Clamped(int64_t v) { return Clamped(static_cast<double>(v)); }

int HourInRound(eng::DateTime t) { return t.Hour() % OilRound::kHoursPerRound; }

}  // namespace

OilRound::Draw OilRound::SharedDraw() {
    return [](float lo, float hi) { return eng::Random::Range(lo, hi); };
}

eng::DateTime OilRound::HourStart(eng::DateTime t) { return t.Date().AddHours(t.Hour()); }

bool OilRound::IsSameHour(eng::DateTime a, eng::DateTime b) {
    return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day() &&
           a.Hour() == b.Hour();
}

eng::DateTime OilRound::RoundEndTime(eng::DateTime t) {
    // Whole division drops to the round's first hour: 14:20 gives 14 / 6 * 6 = 12, then 12 + 6 - 1
    // = 17:00.
    return t.Date().AddHours(t.Hour() / kHoursPerRound * kHoursPerRound + kHoursPerRound - 1);
}

eng::DateTime OilRound::NextRoundStart(eng::DateTime t) {
    // Past 23:00 this is the next day's midnight, across month and year ends too.
    return t.Date().AddHours(t.Hour() / kHoursPerRound * kHoursPerRound + kHoursPerRound);
}

bool OilRound::IsSameRound(eng::DateTime now) {
    const eng::DateTime last = OilMarketInfo::RoundTime;
    // Both tests are needed: 05:00 and 06:00 are an hour apart but in different rounds, while
    // 01:00 today and 02:00 tomorrow have the same round number but lie 25 hours apart.
    return now >= last && now - last < eng::TimeSpan::FromHours(kHoursPerRound) &&
           last.Hour() / kHoursPerRound == now.Hour() / kHoursPerRound;
}

int OilRound::NextOilPrice(int price) {
    const float a = std::fabs(draw_(-1.0f, 1.0f));
    const float span = a < 0.5f    ? 0.5f
                       : a < 0.75f ? 0.75f
                       : a < 0.9f  ? 0.9f
                       : a < 0.99f ? 1.25f
                                   : 1.5f;
    const double r = draw_(-span, span);
    // From 500 the narrowest span moves the price by at most 0.5 * 1000 / 4 = 125 and the widest
    // by 375. Prices can go below zero, but a step takes at most 37.5% of the distance to -500, so
    // the walk does not cross it.
    const double next = price + r * (static_cast<double>(price) + oilStartPrice) * 0.25;
    return Clamped(std::nearbyint(next));  // the default rounding mode: halves to even
}

int OilRound::DrawFirstPrice() {
    // From a base outside these bounds no step can land in the first price's range.
    int base = base_ < kLowestFirstBase || base_ > kHighestFirstBase ? oilStartPrice : base_;
    for (int tries = 0; tries < 2 * kFirstPriceTries; ++tries) {
        if (tries == kFirstPriceTries) base = oilStartPrice;
        const int q = NextOilPrice(base);
        if (q >= kFirstMin && q <= kFirstMax) return q;
    }
    return oilStartPrice;
}

void OilRound::DrawUpTo(size_t count) {
    for (size_t i = oil_.Prices.size(); i < count; ++i) {
        if (i == 0) {
            oil_.Prices.push_back(DrawFirstPrice());
        } else {
            // base_ is left at the price the last step started from, not the one it produced.
            base_ = oil_.Prices[i - 1];
            oil_.Prices.push_back(NextOilPrice(base_));
        }
    }
}

OilRound::Outcome OilRound::Advance(eng::DateTime now) {
    Outcome out;
    const size_t n = static_cast<size_t>(HourInRound(now)) + 1;
    if (oil_.Prices.size() > kHoursPerRound) {
        oil_.Prices.resize(kHoursPerRound);
        out.trimmed = out.changed = true;
    }
    const bool sameRound = IsSameRound(now);
    if (oil_.Holding > 0 && (n == kHoursPerRound || !sameRound)) {
        // Settle sells at the last stored price, so the missing hours are drawn first. This has to
        // precede the clearing below, which would wipe the holding unsold.
        DrawUpTo(kHoursPerRound);
        out.deal = Settle(OilMarketInfo::RoundTime);
        out.changed = true;
    }
    if (!sameRound) {
        oil_.Prices.clear();
        oil_.Holding = oil_.Cost = oil_.Sold = oil_.Profit = 0;
        ClearAmounts(oil_.BoughtPerSlot);
    }
    const size_t c = oil_.Prices.size();
    if (c == n) return out;
    if (c > n) {
        oil_.Prices.resize(n);
        out.trimmed = true;
    } else {
        DrawUpTo(n);
    }
    OilMarketInfo::RoundTime = HourStart(now);
    out.changed = true;
    return out;
}

OilRound::Deal OilRound::Settle(eng::DateTime t) {
    const int64_t sold = static_cast<int64_t>(lastPrice()) * oil_.Holding;
    oil_.Sold = Clamped(sold);
    oil_.Balance = Clamped(static_cast<int64_t>(oil_.Balance) + oil_.Sold);
    oil_.Profit = Clamped(static_cast<int64_t>(oil_.Sold) - oil_.Cost);
    // The deal copies the holding before it is zeroed; Cost and the hourly amounts stay until a
    // new round clears them. Three units bought for 1500 and sold at 620 give 1860 and a profit of
    // 360.
    Deal deal{RoundEndTime(t), oil_.Holding, oil_.Cost, oil_.Profit};
    oil_.Holding = 0;
    return deal;
}

std::optional<std::string> OilRound::BuyRefusal(eng::DateTime now) const {
    if (oil_.Balance < 0) return "欠款还清前无法交易！";
    if (HourInRound(now) == kHoursPerRound - 1)
        return "本轮交易已结束，请在下一轮(下一个小时)开始后交易！";
    if (oil_.Holding >= kMaxHolding) return "你买的已经够多了，不能再多买了！";
    // An empty price list reads as 0 and is refused here too.
    if (lastPrice() <= 0) return "因价格过低已禁止买入";
    return std::nullopt;
}

void OilRound::Buy(eng::DateTime now) {
    ++oil_.Holding;
    ++oil_.BoughtPerSlot[HourInRound(now)];
    oil_.Cost = Clamped(static_cast<int64_t>(oil_.Cost) + lastPrice());
}

int OilRound::boughtTotal() const {
    int64_t sum = 0;
    for (int n : oil_.BoughtPerSlot) sum += n;
    return Clamped(sum);
}
