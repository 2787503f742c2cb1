#pragma once
// One-time guide flags, stored as 10 ints in field order.
#include <array>
#include <cstddef>
#include <vector>

struct FirstGuide {
    int FirstTipsShown = 0;
    int MoodTipsShown = 0;
    int Spare2 = 0;
    int ItemDetailTips = 0;  // a counter 0..2
    int WantTipsShown = 0;
    int DepressiveTipsShown = 0;
    int BabySceneDone = 0;
    int CoinAdsTipsShown = 0;
    int Spare8 = 0;
    int MapTipsShown = 0;
    bool operator==(const FirstGuide&) const = default;

    static constexpr size_t kSize = 10;
    static constexpr size_t kMinSize = 6;  // older files hold 6 to 9 entries

    std::vector<int> ToArray() const;
    // The first six entries, then the rest as far as the array goes; shorter
    // arrays than six are refused.
    static bool FromArray(const std::vector<int>& a, FirstGuide& out);

private:
    template <class Self>
    static auto Fields(Self& g) {
        return std::array{&g.FirstTipsShown, &g.MoodTipsShown,       &g.Spare2,        &g.ItemDetailTips,
                          &g.WantTipsShown,  &g.DepressiveTipsShown, &g.BabySceneDone, &g.CoinAdsTipsShown,
                          &g.Spare8,         &g.MapTipsShown};
    }
};
