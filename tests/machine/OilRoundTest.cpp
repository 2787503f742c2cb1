/*
 * Drives OilRound through whole trading rounds with scripted or constant draws in place of random
 * ones, so that each price can be worked out by hand. A day has four rounds of six hourly prices,
 * starting at 0, 6, 12 and 18 o'clock. Advance compares the time with the shared RoundTime,
 * settles a round that was left with units, and fills in a price for each hour passed. The later
 * tests cover the refusals to buy and the limits of the stored figures.
 */
#include <gtest/gtest.h>

#include <deque>
#include <limits>
#include <utility>

#include "machine/OilRound.h"

namespace {

using eng::DateTime;

// Draws that a test writes down beforehand; the last one repeats once the
// script runs out. Each request's bounds are kept.
struct Script {
    // Must hold at least one value before a draw, because front() on an empty deque is undefined.
    std::deque<float> values;
    std::vector<std::pair<float, float>> asked;
    // The function keeps a pointer to this Script, so the Script has to stay in place for as long
    // as the round that draws from it.
    OilRound::Draw draw() {
        return [this](float lo, float hi) {
            asked.emplace_back(lo, hi);
            const float v = values.front();
            if (values.size() > 1) values.pop_front();
            return v;
        };
    }
};

class OilRoundTest : public ::testing::Test {
protected:
    // RoundTime is static and outlives the oil member, so it is reset on both sides of a test to
    // keep one round's hour out of the next test.
    void SetUp() override { OilMarketInfo::ResetShared(); }
    void TearDown() override { OilMarketInfo::ResetShared(); }

    // The order of these members matters: round is built from oil and script, so both must be
    // declared before it.
    OilMarketInfo oil;
    Script script;
    OilRound round{oil, script.draw()};
};

TEST(OilRoundTimeTest, RoundEndsAndNextStarts) {
    struct Case {
        DateTime t, end, next;
    };
    // The end is the start of the round's sixth hour, not the moment the next round begins: 14:20
    // lies in the 12 to 18 round, which ends at 17:00 and is followed at 18:00. At 23:10 the end
    // is therefore already past. The last rows cross a leap day and a new year.
    const Case cases[] = {
        {DateTime(2024, 5, 20, 14, 20), DateTime(2024, 5, 20, 17, 0), DateTime(2024, 5, 20, 18, 0)},
        {DateTime(2024, 5, 20, 0, 0), DateTime(2024, 5, 20, 5, 0), DateTime(2024, 5, 20, 6, 0)},
        {DateTime(2024, 5, 20, 18, 0), DateTime(2024, 5, 20, 23, 0), DateTime(2024, 5, 21, 0, 0)},
        {DateTime(2024, 5, 20, 23, 10), DateTime(2024, 5, 20, 23, 0), DateTime(2024, 5, 21, 0, 0)},
        {DateTime(2024, 2, 29, 19, 59), DateTime(2024, 2, 29, 23, 0), DateTime(2024, 3, 1, 0, 0)},
        {DateTime(2024, 12, 31, 23, 59), DateTime(2024, 12, 31, 23, 0), DateTime(2025, 1, 1, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t.ToString());
        EXPECT_EQ(OilRound::RoundEndTime(c.t), c.end);
        EXPECT_EQ(OilRound::NextRoundStart(c.t), c.next);
        EXPECT_EQ(OilRound::HourStart(c.t), c.t.Date().AddHours(c.t.Hour()));
    }
    EXPECT_TRUE(OilRound::IsSameHour(DateTime(2024, 5, 20, 14, 0), DateTime(2024, 5, 20, 14, 59)));
    EXPECT_FALSE(OilRound::IsSameHour(DateTime(2024, 5, 20, 14, 0), DateTime(2024, 5, 21, 14, 0)));
}

TEST(OilRoundTimeTest, SameRoundOnlyForwardWithinTheSamePeriod) {
    struct Case {
        DateTime last, now;
        bool same;
    };
    const Case cases[] = {
        {DateTime(2024, 5, 20, 12, 0), DateTime(2024, 5, 20, 17, 59), true},
        {DateTime(2024, 5, 20, 12, 0), DateTime(2024, 5, 20, 18, 0), false},
        {DateTime(2024, 5, 20, 15, 0), DateTime(2024, 5, 20, 13, 10), false},  // the clock set back
        {DateTime(2024, 5, 19, 14, 0), DateTime(2024, 5, 20, 14, 0), false},   // a day later
        {DateTime::MinValue(), DateTime(2024, 5, 20, 14, 0), false},
    };
    for (const Case& c : cases) {
        // This test runs without the fixture, so it has to reset the shared time itself at the
        // end.
        OilMarketInfo::RoundTime = c.last;
        EXPECT_EQ(OilRound::IsSameRound(c.now), c.same)
            << c.last.ToString() << " -> " << c.now.ToString();
    }
    OilMarketInfo::ResetShared();
}

TEST_F(OilRoundTest, NextPriceFollowsTheSpanTableAndRoundsHalvesToEven) {
    struct Case {
        int price;
        float a, r;  // the two draws
        float span;  // the bounds asked for r
        int next;
    };
    // The size of the first draw picks the span, and the second draw r is taken within plus or
    // minus that span. The expected prices fit price + r * (price + 500) / 4. For 100 and r = 0.75
    // that is 100 + 0.75 * 150 = 212.5, which goes to the even 212; for 0 and r = -1.5 it is
    // -187.5, which goes to -188. Prices may fall below zero.
    const Case cases[] = {
        {500, 0.3f, 0.2f, 0.5f, 550},     {500, -0.49f, -0.5f, 0.5f, 375},
        {100, 0.5f, 0.75f, 0.75f, 212},   {100, -0.8f, -0.9f, 0.9f, -35},
        {0, 0.95f, 1.25f, 1.25f, 156},    {0, 0.99f, -1.5f, 1.5f, -188},
        {-492, 0.3f, 0.25f, 0.5f, -492},   // -491.5
        {-492, 0.6f, 0.75f, 0.75f, -490},  // -490.5
    };
    for (const Case& c : cases) {
        script.values = {c.a, c.r};
        script.asked.clear();
        EXPECT_EQ(round.NextOilPrice(c.price), c.next) << c.price << " " << c.a << " " << c.r;
        // Two draws and no more: a further draw would shift a script that feeds several prices.
        ASSERT_EQ(script.asked.size(), 2u);
        EXPECT_EQ(script.asked[0], std::make_pair(-1.0f, 1.0f));
        EXPECT_EQ(script.asked[1], std::make_pair(-c.span, c.span));
    }
}

TEST_F(OilRoundTest, AFirstOpeningDrawsTheHoursPassedWithTheFirstInRange) {
    // Draws are used in pairs. The first pair gives 500 + 0.4 * 250 = 600. At 14:20 the hours 12,
    // 13 and 14 have begun, hence three prices, and RoundTime is set to the start of the hour,
    // 14:00.
    script.values = {0.1f, 0.4f, 0.1f, 0.2f};  // the first step lands at 600
    const auto out = round.Advance(DateTime(2024, 5, 20, 14, 20));
    EXPECT_TRUE(out.changed);
    EXPECT_FALSE(out.deal);
    ASSERT_EQ(oil.Prices.size(), 3u);
    EXPECT_EQ(oil.Prices[0], 600);
    EXPECT_EQ(OilMarketInfo::RoundTime, DateTime(2024, 5, 20, 14, 0));
    // Within the same hour nothing changes.
    EXPECT_FALSE(round.Advance(DateTime(2024, 5, 20, 14, 50)).changed);
}

TEST_F(OilRoundTest, TheFirstPriceComesFromFiveHundredWhenItsBaseCannotReachTheRange) {
    // A constant step of +1.0 on the largest span: from 600 that gives 875 (a miss)
    // every time; from 500 it gives 750, in range.
    script.values = {0.995f, 1.0f};
    // 10:00 is the fifth hour of the 6 to 12 round, which matches the five prices stored. Going on
    // to 12:00 opens a new round whose base is the fifth price, 600.
    OilMarketInfo::RoundTime = DateTime(2024, 5, 20, 10, 0);
    oil.Prices = {600, 600, 600, 600, 600};
    oil.Holding = 1;
    round.Advance(DateTime(2024, 5, 20, 12, 0));
    ASSERT_EQ(oil.Prices.size(), 1u);
    EXPECT_EQ(oil.Prices[0], 750) << "after 1,000 misses the draw starts again from 500";

    // A base that cannot reach the range at all is replaced at once.
    for (int base : {45, 1501}) {
        OilRound fresh(oil,
                       [](float, float) { return 0.0f; });  // steps of 0: the price stays the base
        OilMarketInfo::RoundTime = DateTime(2024, 5, 20, 10, 0);
        oil.Prices = {600, 600, 600, 600, base};
        oil.Holding = 1;
        fresh.Advance(DateTime(2024, 5, 20, 12, 0));
        ASSERT_EQ(oil.Prices.size(), 1u);
        EXPECT_EQ(oil.Prices[0], 500) << base;
    }
}

TEST_F(OilRoundTest, ARoundLeftWithUnitsIsCompletedSettledAndFollowedByAFreshOne) {
    // Steps of 0: every price equals its base.
    OilRound flat(oil, [](float, float) { return 0.0f; });
    // The round was left at 10:00 with five prices, so its sixth, at 11:00, has to be drawn before
    // the units can be sold. With steps of 0 it is 610: the sale brings 5 * 610 = 3050, the profit
    // is 1050 and the balance becomes 3150.
    OilMarketInfo::RoundTime = DateTime(2024, 5, 18, 10, 0);
    oil.Prices = {400, 420, 440, 460, 610};
    oil.Holding = 5;
    oil.Cost = 2000;
    oil.BoughtPerSlot = {5, 0, 0, 0, 0, 0};
    oil.Balance = 100;
    const auto out = flat.Advance(DateTime(2024, 5, 20, 14, 20));
    ASSERT_TRUE(out.deal);
    EXPECT_EQ(out.deal->time, DateTime(2024, 5, 18, 11, 0));
    EXPECT_EQ(out.deal->holding, 5);
    EXPECT_EQ(out.deal->profit, 5 * 610 - 2000);
    EXPECT_EQ(oil.Balance, 100 + 5 * 610);
    // The new round's figures start over and its first price comes from the old fifth price.
    EXPECT_EQ(oil.Prices, (std::vector<int>{610, 610, 610}));
    EXPECT_EQ(oil.Holding, 0);
    EXPECT_EQ(oil.Cost, 0);
    EXPECT_EQ(oil.BoughtPerSlot, (std::array<int, 6>{}));

    // A round that already had its six prices leaves the base at 500.
    OilRound next(oil, [](float, float) { return 0.0f; });
    OilMarketInfo::RoundTime = DateTime(2024, 5, 20, 17, 0);
    // The sixth price is negative, so selling ten units takes 400 away: the balance goes from 100
    // to -300 and the profit is -3400.
    oil.Prices = {400, 420, 440, 460, 610, -40};
    oil.Holding = 10;
    oil.Cost = 3000;
    oil.Balance = 100;
    const auto second = next.Advance(DateTime(2024, 5, 20, 18, 5));
    ASSERT_TRUE(second.deal);
    EXPECT_EQ(second.deal->profit, -400 - 3000);
    EXPECT_EQ(oil.Balance, -300);
    EXPECT_EQ(oil.Prices, (std::vector<int>{500}));
}

TEST_F(OilRoundTest, AClockSetBackStartsANewRoundAndExtraPricesAreTrimmed) {
    script.values = {0.0f};
    // 13:10 is in the same six hours as 15:00 but earlier, which counts as a new round. It gets
    // prices for 12 and 13 only. The four old prices are replaced rather than cut, so trimmed
    // stays false.
    OilMarketInfo::RoundTime = DateTime(2024, 5, 20, 15, 0);
    oil.Prices = {500, 510, 520, 530};
    oil.BoughtPerSlot = {1, 2, 0, 0, 0, 0};
    oil.Sold = 50;
    const auto out = round.Advance(DateTime(2024, 5, 20, 13, 10));
    EXPECT_FALSE(out.trimmed);
    EXPECT_EQ(oil.Prices.size(), 2u);
    EXPECT_EQ(oil.BoughtPerSlot, (std::array<int, 6>{}));
    EXPECT_EQ(oil.Sold, 0);

    // More prices than the round's hours (a damaged save) are cut back.
    OilMarketInfo::RoundTime = DateTime(2024, 5, 20, 12, 0);
    // From 12:00 to 14:10 is still the same round with three hours begun, so the first three
    // prices are kept as they are.
    oil.Prices = {500, 510, 520, 530, 540, 550, 560, 570};
    EXPECT_TRUE(round.Advance(DateTime(2024, 5, 20, 14, 10)).trimmed);
    EXPECT_EQ(oil.Prices, (std::vector<int>{500, 510, 520}));
}

TEST_F(OilRoundTest, BuyingIsRefusedForEachReasonInTurn) {
    const DateTime open(2024, 5, 20, 14, 20), lastHour(2024, 5, 20, 17, 20);
    oil.Prices = {500};
    EXPECT_FALSE(round.BuyRefusal(open));
    // One hundred units at 500 cost 50000, and 14:20 falls in the third hour of the round, so they
    // are all counted in slot 2.
    for (int i = 0; i < OilRound::kMaxHolding; ++i) round.Buy(open);
    EXPECT_EQ(oil.Cost, 50000);
    EXPECT_EQ(oil.BoughtPerSlot[2], 100);
    EXPECT_EQ(round.BuyRefusal(open), "你买的已经够多了，不能再多买了！");
    // The holding is still full here, so the closed last hour is reported ahead of it; below, a
    // debt is also reported ahead of the full holding.
    EXPECT_EQ(round.BuyRefusal(lastHour), "本轮交易已结束，请在下一轮(下一个小时)开始后交易！");
    oil.Balance = -1;
    EXPECT_EQ(round.BuyRefusal(open), "欠款还清前无法交易！");
    oil = OilMarketInfo{};
    oil.Prices = {0};
    EXPECT_EQ(round.BuyRefusal(open), "因价格过低已禁止买入");
}

TEST_F(OilRoundTest, HugeStoredFiguresStayWithinRange) {
    // Selling 100 units at this price would bring 200,000,000,000, far beyond an int, so the sums
    // must be held at the largest int instead of wrapping round. Settle leaves the bought figures
    // in place, and their total of 4,000,000,000 is limited in the same way.
    oil.Prices = {2'000'000'000};
    oil.Holding = 100;
    oil.Balance = 2'000'000'000;
    oil.Cost = -2'000'000'000;
    oil.BoughtPerSlot = {2'000'000'000, 2'000'000'000, 0, 0, 0, 0};
    round.Settle(DateTime(2024, 5, 20, 14, 0));
    EXPECT_EQ(oil.Sold, std::numeric_limits<int>::max());
    EXPECT_EQ(oil.Balance, std::numeric_limits<int>::max());
    EXPECT_EQ(round.boughtTotal(), std::numeric_limits<int>::max());
}

}  // namespace
