#pragma once
// The coin scene's places, as numbers in the order they were authored. A place
// is either free or used, and every coin on the field holds one used place.
// Taking a place when none is free gives nothing, so a field with fewer places
// than coins simply stays short.
#include <functional>
#include <map>
#include <optional>
#include <vector>

class CoinField {
public:
    using Coin = const void*;
    // Draws an index in [0, n) for n > 0.
    using Draw = std::function<int(int n)>;

    explicit CoinField(int placeCount = 0);

    // A free place drawn with equal chance, now used; none when all are used.
    std::optional<int> TakeFree(const Draw& draw);
    // A taken place that got no coin becomes free again.
    void Release(int place);
    // The coin lies on a taken place (a coin already on the field gives its old place back).
    void Assign(Coin coin, int place);
    // The coin's place becomes free again (an unknown coin changes nothing).
    void Free(Coin coin);

    int coinCount() const { return static_cast<int>(coins_.size()); }
    const std::vector<int>& freePlaces() const { return free_; }
    const std::vector<int>& usedPlaces() const { return used_; }
    std::optional<int> PlaceOf(Coin coin) const;

private:
    std::vector<int> free_;
    std::vector<int> used_;
    std::map<Coin, int> coins_;
};
