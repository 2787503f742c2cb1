// The merchant's count field and buy guards: typed text is clamped to the
// stock, bad text reads as 0 without throwing, negatives are ignored, and a
// buy over the stock, of nothing or from a bad stock is refused.
#include <gtest/gtest.h>

#include <string>

#include "scenes/merchant/MerchantOffer.h"

namespace {

TEST(MerchantOfferTest, TheCountFieldReadsTypedText) {
    struct Case {
        std::string text;
        int count, stock, expected;
    } cases[] = {
        {"1", 2, 2, 1},
        {"5", 2, 2, 2},                  // above the stock: the stock
        {"abc", 2, 2, 0},                // letters read as 0
        {"12abc", 2, 2, 0},
        {"99999999999999999999", 2, 2, 0},  // too large for an int
        {"-3", 2, 2, 2},                 // a negative value is ignored
        {"", 1, 2, 1},                   // empty text keeps the count
        {"0", 2, 2, 0},
        {"7", 0, -1, 7},                 // an unlimited stock does not clamp
    };
    for (const Case& c : cases)
        EXPECT_EQ(merchant::EditedCount(c.text, c.count, c.stock), c.expected) << '"' << c.text << '"';
}

TEST(MerchantOfferTest, TheStoreClampsTheCountToTheStock) {
    struct Case {
        bool hasOffer;
        int stock, count, expected;
    } cases[] = {
        {false, 2, 2, 0}, {true, 0, 2, 0},     {true, 2, -1, 0},  {true, 2, 5, 2},
        {true, 1, 1, 1},  {true, -1, 1500, 999}, {true, -1, 3, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(merchant::ClampCount(c.hasOffer, c.stock, c.count), c.expected) << c.stock << "/" << c.count;
}

TEST(MerchantOfferTest, BuysOverTheStockOfNothingOrFromABadStockAreRefused) {
    using merchant::BuyCheck;
    EXPECT_EQ(merchant::CheckBuy(2, 2), BuyCheck::Ok);
    EXPECT_EQ(merchant::CheckBuy(2, 1), BuyCheck::Ok);
    EXPECT_EQ(merchant::CheckBuy(1, 2), BuyCheck::OverStock);
    EXPECT_EQ(merchant::CheckBuy(2, 0), BuyCheck::NothingToBuy);
    EXPECT_EQ(merchant::CheckBuy(-1, -2), BuyCheck::BadStock);
}

TEST(MerchantOfferTest, IceIsTheOnlyOfferListedTwice) {
    int ice = 0;
    for (const MerchantOffer& o : merchant::kOffers) ice += o.itemId == 3000002;
    EXPECT_EQ(ice, 2);
    EXPECT_EQ(merchant::kOffers[10].price, 100);
    EXPECT_EQ(merchant::kOffers[2].itemId, 2000125);
}

}  // namespace
