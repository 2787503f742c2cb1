#pragma once
// The rewards that the can king offers on the options board: three cards per
// set, each label stating exactly what its card grants. Until level 15 has been
// cleared once in normal mode the board offers the first-clear set; after that
// it draws one of the sets 1 to 5. Sets 0 and 6 to 9 are kept for the board but
// never drawn.
#include <array>
#include <functional>
#include <string>

struct FloatCityReward {
    enum class Kind { Cola, Coins, Item };
    Kind kind = Kind::Coins;
    int id = 0;  // the item (colas: the plain Cool-brand cola)
    int amount = 0;
    std::string text;  // "获得金币 2000"
};

using FloatCityRewardSet = std::array<FloatCityReward, 3>;  // cards "A", "B", "C"

namespace FloatCityRewards {

constexpr int kColaId = 1101000;  // brand Cool, iced, no sugar, no flavour, grade 0, no mark
constexpr int kFirstClearSet = -1;
constexpr int kSetCount = 10;  // sets 0 to 9

// Set kFirstClearSet or 0 to 9; any other number reads as the first-clear set.
const FloatCityRewardSet& Set(int number);
// The set for a board: the first-clear one while clearCountNormal is 0, otherwise
// draw(1, 6) (an integer in [1, 6)).
int ChooseSet(int clearCountNormal, const std::function<int(int, int)>& draw);
// "A: 获得金币 2000".
std::string Label(char letter, const FloatCityReward& reward);

}  // namespace FloatCityRewards
