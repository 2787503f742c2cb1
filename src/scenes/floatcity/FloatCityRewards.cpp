/*
 * Builds every reward through three small factories, so the number in a card's text is the same
 * amount that is granted. ChooseSet yields a set number, Set turns it into three rewards, and
 * Label puts the card's letter in front of the text.
 */
#include "scenes/floatcity/FloatCityRewards.h"

namespace {

using Kind = FloatCityReward::Kind;

FloatCityReward Cola(int n) {
    return {Kind::Cola, FloatCityRewards::kColaId, n, "获得Cool可乐 " + std::to_string(n) + " 个"};
}
FloatCityReward Coins(int n) { return {Kind::Coins, 0, n, "获得金币 " + std::to_string(n)}; }
FloatCityReward Item(int id, const char* name, int n) {
    return {Kind::Item, id, n, std::string("获得") + name + " " + std::to_string(n)};
}

const FloatCityRewardSet kFirstClear{Cola(100), Cola(50), Cola(25)};
// The row's position is its set number, so reordering rows changes what a draw yields: 1 and 2
// give colas, 3 to 5 give coins.
const std::array<FloatCityRewardSet, FloatCityRewards::kSetCount> kSets{{
    {Cola(100), Cola(40), Cola(60)},
    {Cola(80), Cola(100), Cola(20)},
    {Cola(30), Cola(70), Cola(100)},
    {Coins(2000), Coins(8000), Coins(6000)},
    {Coins(8000), Coins(4000), Coins(4000)},
    {Coins(5000), Coins(3000), Coins(8000)},
    {Item(3000001, "糖", 30), Item(3000002, "冰", 30), Item(2000101, "热水", 20)},
    {Item(3100001, "樱桃", 40), Item(3100002, "苹果", 40), Item(3100003, "橙子", 40)},
    {Item(3100004, "鸭梨", 40), Item(3100005, "西瓜", 40), Item(3100006, "菠萝", 40)},
    {Item(3100007, "柠檬", 40), Item(3100008, "桃子", 40), Item(3100009, "香蕉", 40)},
}};

}  // namespace

namespace FloatCityRewards {

const FloatCityRewardSet& Set(int number) {
    // Catches kFirstClearSet (-1) before the cast to size_t would turn it into a huge index.
    if (number < 0 || number >= kSetCount) return kFirstClear;
    return kSets[static_cast<size_t>(number)];
}

int ChooseSet(int clearCountNormal, const std::function<int(int, int)>& draw) {
    if (clearCountNormal == 0) return kFirstClearSet;
    return draw(1, 6);
}

std::string Label(char letter, const FloatCityReward& reward) { return std::string(1, letter) + ": " + reward.text; }

}  // namespace FloatCityRewards
