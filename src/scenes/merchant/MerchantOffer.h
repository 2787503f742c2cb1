#pragma once
// The merchant's offers and the rules of its count field and buy button, as
// plain values: which offers can be drawn, how the count is clamped to the
// stock, how typed text is read, and why a buy is refused.
#include <array>
#include <string_view>

struct MerchantOffer {
    int itemId = 0;
    int stock = 0;  // negative: unlimited
    int price = 0;  // coins per item
};

namespace merchant {

// The 12 offers, drawn with equal chance; the last two are the same, so ice is drawn twice as often.
inline constexpr std::array<MerchantOffer, 12> kOffers{{
    {2000111, 2, 200}, {2000115, 2, 200}, {2000125, 1, 300}, {3000004, 1, 160},
    {3000005, 1, 220}, {3100005, 2, 100}, {3100006, 2, 100}, {3100007, 2, 100},
    {3100008, 2, 100}, {3100009, 2, 100}, {3000002, 2, 100}, {3000002, 2, 100},
}};

// The count the store shows: 0 without an offer or stock, never below 0, never
// above a positive stock, and below 1000.
int ClampCount(bool hasOffer, int stock, int count);
// The count after the field's text was edited: empty text keeps the count,
// unreadable or too large text reads as 0, a negative value is ignored, and a
// value above the stock becomes the stock.
int EditedCount(std::string_view text, int count, int stock);

enum class BuyCheck { Ok, OverStock, BadStock, NothingToBuy };
// Why a buy of `count` from `stock` is refused, if it is.
BuyCheck CheckBuy(int stock, int count);

}  // namespace merchant
