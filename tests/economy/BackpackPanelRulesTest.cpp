// The backpack panel's rules: the typed quantity, the clamps, the page fix,
// the cola tags and the collection cell of a home-made cola.
#include <gtest/gtest.h>

#include "data/ItemId.h"
#include "economy/BackpackPanel.h"
#include "economy/DailyGift.h"

namespace {

// Text that is not a whole number falls back to 1, so "12abc" gives 1 and not 12. Numbers too long
// for an int still clamp by their sign, to 999 or to 1. A stack of -1 sets no limit of its own,
// which leaves 999 as the ceiling.
TEST(BackpackPanelRulesTest, TheTypedQuantityNeverThrowsAndKeepsItsClamps) {
    const struct {
        const char* text;
        int stack, count;
    } cases[] = {
        {"5000", 1200, 999},  {"3", 1200, 3},      {"7", 5, 5},          {"0", 5, 1},
        {"-4", 5, 1},         {"abc", 5, 1},        {"12abc", 50, 1},    {"99999999999999999999", 5000, 999},
        {"-99999999999999999999", 5, 1},  {"42", -1, 42}, {"5000", -1, 999}, {"+8", 10, 8},
    };
    for (const auto& c : cases) EXPECT_EQ(BackpackPanel::TypedQuantity(c.text, c.stack), c.count) << c.text;
}

// The all flag lifts the 999 ceiling: 1200 of 1200 stays 1200 with it and becomes 999 without. The
// floor of 1 wins over an empty stack, so 5 of 0 gives 1.
TEST(BackpackPanelRulesTest, TheDetailsQuantityStaysWithinItsStack) {
    const struct {
        int count, stack;
        bool all;
        int kept;
    } cases[] = {{1200, 1200, true, 1200}, {1200, 1200, false, 999}, {0, 5, false, 1},
                 {3, 2, false, 2},         {5, 0, false, 1},        {2000, -1, false, 999}};
    for (const auto& c : cases) EXPECT_EQ(BackpackPanel::ClampQuantity(c.count, c.stack, c.all), c.kept);
}

// A page holds 20 entries, and no entries still count as one page. Page 3 with 20 entries becomes
// 2, although PageCount is 1, because one call takes back one page at most.
TEST(BackpackPanelRulesTest, ThePageFixStepsBackOnePageOnlyPastTheEnd) {
    const struct {
        int page, entries, fixed, pages;
    } cases[] = {{2, 20, 1, 1}, {2, 21, 2, 2}, {1, 0, 1, 1}, {3, 40, 2, 2}, {3, 20, 2, 1}, {1, 41, 1, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(BackpackPanel::FixedPage(c.page, c.entries), c.fixed) << c.page << " " << c.entries;
        EXPECT_EQ(BackpackPanel::PageCount(c.entries), c.pages) << c.entries;
    }
}

// The fifth argument gives the grade word, blank for 0, and the third gives the sugar word, blank
// for 1.
TEST(BackpackPanelRulesTest, AColasTagsFollowItsDigits) {
    using T = BackpackPanel::ColaTags;
    const struct {
        int id;
        T tags;
    } cases[] = {
        {ItemId::MakeColaId(0, 0, 1, 0, 0, 0), {true, "", "", false}},
        {ItemId::MakeColaId(1, 1, 0, 3, 1, 0), {false, "高级", "无糖", false}},
        {ItemId::MakeColaId(2, 0, 2, 9, 2, 1), {false, "顶级", "高糖", true}},
    };
    for (const auto& c : cases) EXPECT_EQ(BackpackPanel::TagsOf(c.id), c.tags) << c.id;
}

// The cells fit 90 x second + 30 x third + 10 x fifth + fourth argument: the last row is 30 + 20 +
// 4 = 54 and the highest cell is 90 + 60 + 20 + 9 = 179.
TEST(BackpackPanelRulesTest, AHomeMadeColaMarksItsCollectionCell) {
    const struct {
        int id, cell;
    } cases[] = {{ItemId::MakeColaId(0, 0, 0, 0, 0, 0), 0},
                 {ItemId::MakeColaId(0, 1, 2, 9, 2, 0), 179},
                 {ItemId::MakeColaId(0, 0, 1, 4, 2, 0), 54}};
    for (const auto& c : cases) EXPECT_EQ(DailyGift::CollectionCell(c.id), c.cell) << c.id;
}

}  // namespace
