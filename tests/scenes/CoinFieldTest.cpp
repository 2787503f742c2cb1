// The coin places' bookkeeping: every place is free or used, a freed coin gives
// its place back, and a field with fewer places than coins stays short instead
// of drawing from an empty list.
#include <gtest/gtest.h>

#include "scenes/precious/CoinField.h"

namespace {

int a, b, c;
const auto kFirst = [](int) { return 0; };
const auto kLast = [](int n) { return n - 1; };

TEST(CoinFieldTest, PlacesMoveBetweenFreeAndUsedWithTheirCoins) {
    CoinField field(3);
    auto p = field.TakeFree(kLast);
    ASSERT_EQ(p, 2);
    field.Assign(&a, *p);
    field.Assign(&b, *field.TakeFree(kFirst));
    EXPECT_EQ(field.freePlaces(), std::vector<int>{1});
    EXPECT_EQ(field.usedPlaces(), (std::vector<int>{2, 0}));
    EXPECT_EQ(field.coinCount(), 2);

    field.Free(&a);
    field.Free(&a);  // a second despawn changes nothing
    EXPECT_EQ(field.freePlaces(), (std::vector<int>{1, 2}));
    EXPECT_EQ(field.PlaceOf(&a), std::nullopt);
    EXPECT_EQ(field.PlaceOf(&b), 0);

    // A coin assigned again gives its old place back.
    field.Assign(&b, *field.TakeFree(kFirst));
    EXPECT_EQ(field.usedPlaces(), std::vector<int>{1});
    EXPECT_EQ(field.coinCount(), 1);
}

TEST(CoinFieldTest, AFieldWithFewerPlacesThanCoinsStaysShort) {
    CoinField field(2);
    for (int* coin : {&a, &b}) field.Assign(coin, *field.TakeFree(kFirst));
    EXPECT_EQ(field.TakeFree(kFirst), std::nullopt);
    EXPECT_EQ(field.coinCount(), 2);
    field.Free(&a);
    auto p = field.TakeFree([](int n) { return n + 5; });  // an out-of-range draw stays in the list
    ASSERT_TRUE(p);
    field.Assign(&c, *p);
    EXPECT_TRUE(field.freePlaces().empty());
    EXPECT_EQ(CoinField(0).TakeFree(kFirst), std::nullopt);
}

}  // namespace
