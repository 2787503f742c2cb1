/*
 * Checks three separate pieces of logic against tables of expected results: cutting dialog text
 * into pages, choosing and labelling reward sets, and following three cards through a shuffle.
 * Randomness is handed in, as a draw function for the rewards and as listed draws for the shuffle,
 * so the results can be worked out by hand. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "scenes/floatcity/ChooserSlots.h"
#include "scenes/floatcity/DialogPages.h"
#include "scenes/floatcity/FloatCityRewards.h"

namespace {

// Appends whole pieces, so a character of several bytes stays intact.
std::string Repeat(const std::string& piece, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += piece;
    return s;
}

struct PagingCase {
    std::string text;
    int size;
    std::vector<std::string> pages;
};

// The size counts characters, not bytes: in the mixed row the text has 6 characters in 12 bytes,
// so size 2 gives three full pages and then the empty one. Empty text still gives one page, and
// size 0 keeps the whole text on a single page.
TEST(DialogPages, CutsByCharactersWithAnEmptyPageAfterAnExactMultiple) {
    const std::string han = "可";  // three bytes
    const std::vector<PagingCase> cases = {
        {"", 10, {""}},
        {Repeat("a", 9), 10, {Repeat("a", 9)}},
        {Repeat("a", 10), 10, {Repeat("a", 10), ""}},
        {Repeat("a", 11), 10, {Repeat("a", 10), "a"}},
        {Repeat("a", 20), 10, {Repeat("a", 10), Repeat("a", 10), ""}},
        {Repeat("a", 25), 10, {Repeat("a", 10), Repeat("a", 10), Repeat("a", 5)}},
        {Repeat(han, 9), 10, {Repeat(han, 9)}},
        {Repeat(han, 10), 10, {Repeat(han, 10), ""}},
        {Repeat(han, 11), 10, {Repeat(han, 10), han}},
        {Repeat(han, 25), 10, {Repeat(han, 10), Repeat(han, 10), Repeat(han, 5)}},
        {"ab" + Repeat(han, 3) + "c", 2, {"ab", han + han, han + "c", ""}},
        {"abc", 0, {"abc"}},
    };
    for (const PagingCase& c : cases) {
        SCOPED_TRACE(c.text + " / " + std::to_string(c.size));
        EXPECT_EQ(CutIntoPages(c.text, c.size), c.pages);
    }
}

TEST(FloatCityRewards, FirstClearSetUntilNormalModeClearedThenADrawOverOneToFive) {
    int drawnMin = -1, drawnMax = -1;
    // Keeps the bounds it is given and returns a fixed 4, so the chosen set shows that the drawn
    // value is used as it is. The upper bound of 6 is exclusive: sets 1 to 5 can come out.
    auto draw = [&](int min, int max) {
        drawnMin = min;
        drawnMax = max;
        return 4;
    };
    EXPECT_EQ(FloatCityRewards::ChooseSet(0, draw), FloatCityRewards::kFirstClearSet);
    EXPECT_EQ(drawnMin, -1) << "no draw for the first clear";
    EXPECT_EQ(FloatCityRewards::ChooseSet(3, draw), 4);
    EXPECT_EQ(drawnMin, 1);
    EXPECT_EQ(drawnMax, 6);
}

TEST(FloatCityRewards, EveryLabelStatesWhatItsCardGrants) {
    using Kind = FloatCityReward::Kind;
    struct Row {
        int set;
        std::array<const char*, 3> labels;
        Kind kind;
        std::array<int, 3> amounts;
    };
    // Labels and amounts are both spelled out, so changing one without the other fails here.
    const std::vector<Row> rows = {
        {FloatCityRewards::kFirstClearSet,
         {"A: 获得Cool可乐 100 个", "B: 获得Cool可乐 50 个", "C: 获得Cool可乐 25 个"}, Kind::Cola, {100, 50, 25}},
        {1, {"A: 获得Cool可乐 80 个", "B: 获得Cool可乐 100 个", "C: 获得Cool可乐 20 个"}, Kind::Cola, {80, 100, 20}},
        {2, {"A: 获得Cool可乐 30 个", "B: 获得Cool可乐 70 个", "C: 获得Cool可乐 100 个"}, Kind::Cola, {30, 70, 100}},
        {3, {"A: 获得金币 2000", "B: 获得金币 8000", "C: 获得金币 6000"}, Kind::Coins, {2000, 8000, 6000}},
        {4, {"A: 获得金币 8000", "B: 获得金币 4000", "C: 获得金币 4000"}, Kind::Coins, {8000, 4000, 4000}},
        {5, {"A: 获得金币 5000", "B: 获得金币 3000", "C: 获得金币 8000"}, Kind::Coins, {5000, 3000, 8000}},
        {9, {"A: 获得柠檬 40", "B: 获得桃子 40", "C: 获得香蕉 40"}, Kind::Item, {40, 40, 40}},
    };
    const char letters[] = {'A', 'B', 'C'};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.set);
        const FloatCityRewardSet& set = FloatCityRewards::Set(row.set);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(FloatCityRewards::Label(letters[i], set[i]), row.labels[i]);
            EXPECT_EQ(set[i].kind, row.kind);
            EXPECT_EQ(set[i].amount, row.amounts[i]);
            if (row.kind == Kind::Cola) { EXPECT_EQ(set[i].id, 1101000); }
        }
    }
}

// The card array tells which card lies in each slot, starting as 0 1 2. A draw of 1 swaps the
// first two slots, a draw of 2 the last two: draws 1, 2 go from 0 1 2 to 1 0 2 to 1 2 0. Twenty
// equal draws cancel in pairs.
TEST(ChooserSlots, FollowsTheCardsThroughAScriptedShuffle) {
    struct Case {
        std::vector<int> draws;
        std::array<int, 3> cards;
    };
    const std::vector<Case> cases = {
        {{}, {0, 1, 2}},
        {{1}, {1, 0, 2}},
        {{2}, {0, 2, 1}},
        {{1, 1}, {0, 1, 2}},
        {{1, 2}, {1, 2, 0}},
        {{2, 1, 2}, {2, 1, 0}},
        {std::vector<int>(20, 2), {0, 1, 2}},
    };
    for (const Case& c : cases) {
        ChooserSlots slots;
        for (int d : c.draws) slots.Swap(ChooserSlots::PivotFor(d));
        EXPECT_EQ(slots.card, c.cards);
    }
}

}  // namespace
