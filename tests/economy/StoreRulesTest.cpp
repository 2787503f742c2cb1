// The store's rules, free of the screen: typed quantities against the stock,
// the detail's quantity, the price of a quantity, page counts and the line set
// of the hour.
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "economy/Store.h"

namespace {

// Empty text counts as 1, but a sign, a space or a letter gives no quantity at all, unlike the
// backpack panel, where "+8" is 8 and "abc" is 1. A stock of -1 is no limit, and a stock of 0
// still gives 1.
TEST(StoreRulesTest, TypedQuantities) {
    struct Case {
        const char* text;
        int stock;
        std::optional<int> quantity;
    } cases[] = {
        {"", -1, 1},           {"0", -1, 1},          {"1", -1, 1},        {"2", -1, 2},
        {"1500", -1, 999},     {"99999999999", -1, 999}, {"7", 5, 5},       {"3", 5, 3},
        {"7", 0, 1},           {"-3", -1, std::nullopt}, {"+3", -1, std::nullopt}, {"12a", -1, std::nullopt},
        {" 4", -1, std::nullopt}, {"四", -1, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Store::TypedQuantity(c.text, c.stock), c.quantity) << c.text << " / " << c.stock;
}

// A price that does not fit an int, or a negative unit price, gives no value instead of a wrong
// one.
TEST(StoreRulesTest, DetailQuantityAndPrice) {
    EXPECT_EQ(Store::ClampQuantity(0, -1), 1);
    EXPECT_EQ(Store::ClampQuantity(5000, -1), 999);
    EXPECT_EQ(Store::ClampQuantity(8, 3), 3);
    EXPECT_EQ(Store::ClampQuantity(8, 0), 1);
    EXPECT_EQ(Store::TotalPrice(250, 999), 249750);
    EXPECT_EQ(Store::TotalPrice(std::numeric_limits<int>::max(), 2), std::nullopt) << "never wrapped";
    EXPECT_EQ(Store::TotalPrice(-1, 2), std::nullopt);
}

// A page holds 9 entries, so the tenth opens page 2; an empty list still has one page.
TEST(StoreRulesTest, PageCounts) {
    for (auto [entries, pages] : {std::pair{0, 1}, {1, 1}, {9, 1}, {10, 2}, {18, 2}, {19, 3}})
        EXPECT_EQ(Store::PageCount(entries), pages) << entries;
}

// The set passed in is used from 8 to 21; earlier hours replace it with Sleep and 22 onwards with
// Closed.
TEST(StoreRulesTest, TheHourChoosesTheLineSet) {
    using L = Store::Lines;
    for (auto [hour, set] : {std::pair{0, L::Sleep}, {7, L::Sleep}, {8, L::Praise}, {21, L::Praise}, {22, L::Closed},
                             {23, L::Closed}})
        EXPECT_EQ(Store::LinesAt(L::Praise, hour), set) << hour;
}

}  // namespace
