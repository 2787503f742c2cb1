/*
 * Moves place numbers between a free and a used list and maps each coin to its place; TakeFree
 * comes first, then Assign or, if no coin came, Release.
 */
#include "scenes/precious/CoinField.h"

#include <algorithm>

CoinField::CoinField(int placeCount) {
    for (int i = 0; i < placeCount; ++i) free_.push_back(i);
}

std::optional<int> CoinField::TakeFree(const Draw& draw) {
    if (free_.empty()) return std::nullopt;
    int n = static_cast<int>(free_.size());
    // A draw outside the range is pulled in: with n = 3, a draw of 3 gives index 2.
    int at = std::clamp(draw(n), 0, n - 1);
    int place = free_[at];
    free_.erase(free_.begin() + at);
    used_.push_back(place);
    return place;
}

void CoinField::Release(int place) {
    auto used = std::find(used_.begin(), used_.end(), place);
    // Releasing a place twice must not list it as free twice.
    if (used == used_.end()) return;
    used_.erase(used);
    free_.push_back(place);
}

void CoinField::Assign(Coin coin, int place) {
    Free(coin);
    coins_[coin] = place;
}

void CoinField::Free(Coin coin) {
    auto it = coins_.find(coin);
    if (it == coins_.end()) return;
    int place = it->second;
    coins_.erase(it);
    Release(place);
}

std::optional<int> CoinField::PlaceOf(Coin coin) const {
    auto it = coins_.find(coin);
    if (it == coins_.end()) return std::nullopt;
    return it->second;
}
