#include "data/SaveLayout.h"

#include <algorithm>

std::vector<int> SaveLayout::Character(const CharacterInfo& c) {
    return {c.Id, c.Coins, c.Hearts, c.ExtraHearts, c.Growth, c.NeededGrowth, c.MaxEnergy, c.Mood};
}

std::optional<CharacterInfo> SaveLayout::ReadCharacter(const std::vector<int>& a) {
    if (a.size() < kCharacterSize) return std::nullopt;
    CharacterInfo c;
    c.Id = a[0];
    c.Name = CharacterInfo::CharacterName(c.Id);
    c.Coins = a[1];
    c.Hearts = a[2];
    c.ExtraHearts = a[3];
    c.Growth = a[4];
    c.NeededGrowth = a[5];
    c.MaxEnergy = a[6];
    c.Mood = a[7];
    return c;
}

std::vector<int> SaveLayout::Level(const LevelInfo& l) {
    return {l.Id,          l.BestGrade,       l.Unlocked,     l.Passed,          l.ClearCount,
            l.SimpleBestGrade, l.SimpleUnlocked, l.SimplePassed, l.SimpleClearCount};
}

bool SaveLayout::ReadLevel(const std::vector<int>& a, LevelInfo& level) {
    if (a.size() < kLevelMinSize) return false;
    level.BestGrade = a[1];
    level.Unlocked = a[2];
    int* const rest[] = {&level.Passed,         &level.ClearCount,   &level.SimpleBestGrade,
                         &level.SimpleUnlocked, &level.SimplePassed, &level.SimpleClearCount};
    for (size_t i = 3; i < std::min(a.size(), kLevelSize); ++i) *rest[i - 3] = a[i];
    return true;
}

std::vector<int> SaveLayout::Item(const ItemRecord& item) { return {item.Id, item.Count}; }

std::optional<ItemRecord> SaveLayout::ReadItem(const std::vector<int>& a) {
    if (a.size() < kItemSize) return std::nullopt;
    ItemRecord item = ItemRecord::CreateItem(a[0], 1);
    item.Count = a[1];
    if (item.MaxCount > 0 && item.MaxCount < item.Count) item.Count = item.MaxCount;
    return item;
}

eng::IntArrayList SaveLayout::OilArrays(const OilMarketInfo& oil) {
    const eng::DateTime t = OilMarketInfo::RoundTime;
    return {
        {t.Year(), t.Month(), t.Day(), t.Hour()},
        {OilMarketInfo::ReservedOilInt, OilMarketInfo::RulesSeen},
        oil.Prices,
        std::vector<int>(oil.BoughtPerSlot.begin(), oil.BoughtPerSlot.end()),
        {oil.Holding, oil.Sold, oil.Cost, oil.Profit, oil.Balance},
    };
}

std::optional<SaveLayout::Oil> SaveLayout::ReadOil(const eng::IntArrayList& arrays) {
    if (arrays.size() < 5 || arrays[0].size() < 4 || arrays[1].size() < 2 || arrays[4].size() < 5)
        return std::nullopt;
    const auto& t = arrays[0];
    auto time = eng::DateTime::TryCreate(t[0], t[1], t[2], t[3], 0, 0);
    if (!time) return std::nullopt;
    Oil oil;
    oil.RoundTime = *time;
    oil.ReservedOilInt = arrays[1][0];
    oil.RulesSeen = arrays[1][1];
    oil.Info.Prices = arrays[2];
    const auto& bought = arrays[3];
    std::copy_n(bought.begin(), std::min(bought.size(), oil.Info.BoughtPerSlot.size()),
                oil.Info.BoughtPerSlot.begin());
    const auto& sums = arrays[4];
    oil.Info.Holding = sums[0];
    oil.Info.Sold = sums[1];
    oil.Info.Cost = sums[2];
    oil.Info.Profit = sums[3];
    oil.Info.Balance = sums[4];
    return oil;
}

std::vector<int> SaveLayout::Want(const WantInfo& w) {
    return {w.WantKind,           w.StartTime.Day(),    w.StartTime.Hour(),
            w.StartTime.Minute(), w.DeadlineTime.Day(), w.DeadlineTime.Hour(),
            w.DeadlineTime.Minute(), w.WantedItemId,    w.IsDone};
}

namespace {

// Only the day of the month is stored; any day 1..31 comes round within two months.
constexpr int kDaysToFindADayOfMonth = 62;

// The nearest date from `from` (stepping one day at a time by `step`) that falls on
// `dayOfMonth`, at the given time of day.
std::optional<eng::DateTime> OnDayOfMonth(eng::DateTime from, int step, int dayOfMonth, int hour, int minute) {
    const eng::DateTime first = from.Date();
    for (int k = 0; k <= kDaysToFindADayOfMonth; ++k) {
        const eng::DateTime d = first.AddDays(k * step);
        if (d.Day() == dayOfMonth) return eng::DateTime::TryCreate(d.Year(), d.Month(), d.Day(), hour, minute, 0);
    }
    return std::nullopt;
}

}  // namespace

std::optional<WantInfo> SaveLayout::ReadWant(const std::vector<int>& a, eng::DateTime now) {
    if (a.size() < kWantSize) return std::nullopt;
    // The start is the latest such day up to today; the deadline the first such
    // day from the start on, so a wish that runs past midnight keeps its deadline.
    auto start = OnDayOfMonth(now, -1, a[1], a[2], a[3]);
    if (!start) return std::nullopt;
    auto deadline = OnDayOfMonth(*start, 1, a[4], a[5], a[6]);
    if (!deadline) return std::nullopt;
    // Every field of the record comes from the array, so no random wish is drawn first;
    // the stored kind is kept, the no-wish record's -1 included.
    WantInfo w;
    w.WantKind = a[0];
    w.StartTime = *start;
    w.DeadlineTime = *deadline;
    if (w.StartTime > now) {
        w.StartTime = now;
        w.DeadlineTime = now.AddMinutes(10);
    }
    w.WantedItemId = a[7];
    w.IsDone = a[8];
    w.SetTextsFor(w.WantedItemId);
    return w;
}

std::vector<int> SaveLayout::Chess(const ChessRecord& c) { return {c.Started, c.Wins, c.Losses, c.WinStreak}; }

std::optional<ChessRecord> SaveLayout::ReadChess(const std::vector<int>& a) {
    if (a.size() < kChessSize) return std::nullopt;
    return ChessRecord{a[0], a[1], a[2], a[3]};
}
