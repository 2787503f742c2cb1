#pragma once
// The rules of the oil market's six-hour rounds (00:00, 06:00, 12:00, 18:00 on
// the local clock), over a clock reading and random draws, with no interface
// and no saving. One object serves one refresh of the panel: the base price it
// keeps starts at 500 and carries over from a finished round's completion into
// the first price of the next round.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "data/OilMarketInfo.h"
#include "engine/platform/DateTime.h"

class OilRound {
public:
    static constexpr int oilStartPrice = 500;
    static constexpr int kHoursPerRound = 6;
    static constexpr int kMaxHolding = 100;
    // The first price of a round lies in this range.
    static constexpr int kFirstMin = 250, kFirstMax = 750;
    // Bases from which a first price in range cannot be drawn, and the misses
    // after which the draw starts again from oilStartPrice.
    static constexpr int kLowestFirstBase = 46, kHighestFirstBase = 1500, kFirstPriceTries = 1000;

    // A settled round, as the deal history keeps it.
    struct Deal {
        eng::DateTime time;  // the start of the round's last hour
        int holding = 0, cost = 0, profit = 0;
    };
    // What one Advance did.
    struct Outcome {
        std::optional<Deal> deal;  // the finished round that was settled
        bool trimmed = false;      // more prices were stored than the hour allows
        bool changed = false;      // prices or the round changed and need saving
    };

    // A uniform number in [lo, hi].
    using Draw = std::function<float(float lo, float hi)>;
    // The engine's shared random source.
    static Draw SharedDraw();

    OilRound(OilMarketInfo& oil, Draw draw) : oil_(oil), draw_(std::move(draw)) {}

    // ---- time functions, all on local time ----
    static eng::DateTime HourStart(eng::DateTime t);
    static bool IsSameHour(eng::DateTime a, eng::DateTime b);
    // The start of the last hour of t's round.
    static eng::DateTime RoundEndTime(eng::DateTime t);
    // The start of the round after t's.
    static eng::DateTime NextRoundStart(eng::DateTime t);
    // now lies in the round of the last price update; a clock set back before
    // that update counts as a new round.
    static bool IsSameRound(eng::DateTime now);
    static void ClearAmounts(std::array<int, 6>& amounts) { amounts.fill(0); }

    // One step of the price walk: a span drawn from |uniform -1..1|, then
    // p + uniform(-span..span) * (p + 500) / 4, rounded half to even.
    int NextOilPrice(int price);

    // Brings the round up to the clock: settles a finished round that holds
    // units (on a completed price list), starts a new round when the period
    // changed, then draws the prices of the hours passed so far (or drops those
    // of hours that have not come, when the clock was set back). Sets the last
    // update to this hour whenever the prices change.
    Outcome Advance(eng::DateTime now);

    // Sells the holding at the last price into the balance; the deal to record.
    Deal Settle(eng::DateTime t);

    // Why a buy now is refused, or none: in debt, the last hour of the round,
    // the holding limit, a price of 0 or less. The coins are checked by the caller.
    std::optional<std::string> BuyRefusal(eng::DateTime now) const;
    // Books one unit bought at the last price in now's hour.
    void Buy(eng::DateTime now);

    int lastPrice() const { return oil_.Prices.empty() ? 0 : oil_.Prices.back(); }
    int boughtTotal() const;

private:
    void DrawUpTo(size_t count);
    int DrawFirstPrice();

    OilMarketInfo& oil_;
    Draw draw_;
    int base_ = oilStartPrice;
};
