/*
 * Pure functions on plain numbers behind a shop's count field: ClampCount fits a count to the
 * stock, EditedCount reads typed text, and CheckBuy decides whether a purchase may go on.
 */
#include "scenes/merchant/MerchantOffer.h"

#include <charconv>

namespace merchant {

int ClampCount(bool hasOffer, int stock, int count) {
    if (!hasOffer || stock == 0) return 0;
    if (count <= 0) return 0;
    if (stock > 0 && stock < count) return stock;
    if (count >= 1000) return 999;
    return count;
}

int EditedCount(std::string_view text, int count, int stock) {
    if (text.empty()) return count;
    int value = 0;
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12a" stops at the "a" and reads as 0.
    if (err != std::errc{} || end != text.data() + text.size()) value = 0;
    if (value < 0) return count;
    return stock >= 0 && value > stock ? stock : value;
}

BuyCheck CheckBuy(int stock, int count) {
    if (stock < count) return BuyCheck::OverStock;
    if (stock < 0) return BuyCheck::BadStock;
    if (count <= 0) return BuyCheck::NothingToBuy;
    return BuyCheck::Ok;
}

}  // namespace merchant
