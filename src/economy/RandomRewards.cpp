/*
 * Draws random rewards and puts them in the backpack: mixed items from boxes, ring pulls from
 * drunk colas, and colas for winning rings. The static rules turn a number or level into a result
 * without touching game state, and the other methods supply the random numbers and tally what
 * comes out. Each bulk method adds to the backpack after its draws are finished. For boxes this
 * means an item already drawn is not yet held, so the Opening has to remember it.
 */
#include "economy/RandomRewards.h"

#include <algorithm>
#include <limits>

#include "core/GameControl.h"
#include "data/GameData.h"
#include "data/ItemId.h"
#include "data/LevelInfo.h"
#include "data/TextColors.h"
#include "economy/Backpack.h"
#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "ui/UIManager.h"

using eng::Log;

namespace {

// Uniform a..b, both ends included.
int Between(int a, int b) { return eng::Random::Range(a, b + 1); }

std::string Red(std::string_view text) { return TextColors::ColorText(text, TextColors::Get().Red); }

void Show(const std::string& text) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowTips(text);
}

bool IsLetter(int id) { return id >= 2000201 && id <= 2000205; }
bool IsRecipe(int id) { return id >= 2001000 && id <= 2001002; }

bool PetOwned(int pet) {
    const auto& pets = GameData::Get().Pets;
    return std::find(pets.begin(), pets.end(), pet) != pets.end();
}

bool RecipeLearned(int kind) {
    const auto& recipes = GameData::Get().Recipes;
    return std::any_of(recipes.begin(), recipes.end(), [kind](const RecipeInfo& r) { return r.Kind == kind; });
}

}  // namespace

// ---------------------------------------------------------------- rules

RandomRewards::Prize RandomRewards::PrizeOf(int r, int s) {
    // The second draw can spoil any number. DrawPrizeRings takes s from grade to 4, so grade 0
    // loses two times in five here, grade 1 once in four, and grade 2 not at all.
    if (s <= 1) return Prize::Blank;
    if (r == 992) return Prize::First;
    if (r == 666 || r == 888) return Prize::Second;
    // 233 also lies below 249, so the special numbers must be tested before the range. Of the 2000
    // values of r, 1 is first, 2 are second, 3 are third and 249 are winning.
    if (r == 233 || r == 1111 || r == 1995) return Prize::Third;
    if (r <= 249) return Prize::Winning;
    return Prize::Blank;
}

int RandomRewards::RingColaId(int r) {
    // For r from 0 to 999 the four colas come up in 10, 20, 30 and 40 percent of the draws.
    if (r < 100) return ItemId::MakeColaId(2, 0, 1, 0, 2, 0);
    if (r < 300) return ItemId::MakeColaId(1, 0, 1, 0, 2, 0);
    if (r < 600) return ItemId::MakeColaId(1, 0, 1, 0, 1, 0);
    return ItemId::MakeColaId(1, 0, 1, 0, 0, 0);
}

// Integer division adds one item every five levels: level 4 gives 1, level 5 gives 2, level 12
// gives 3. The lower bound of 1 matters only for negative levels.
int RandomRewards::ItemsPerBox(int level) { return std::max(1, level / 5 + 1); }

std::vector<int> RandomRewards::BoxPool() {
    // An id is weighted by how often it is repeated. The full pool has 64 entries, 8 of them
    // unique ids that DrawFromPool passes over, so 2000401 with its 2 entries starts at 2 in 56.
    std::vector<int> pool;
    auto add = [&pool](int first, int last, int each) {
        for (int id = first; id <= last; ++id) pool.insert(pool.end(), each, id);
    };
    add(3000001, 3000005, 3);
    add(3100001, 3100009, 3);
    add(2000311, 2000313, 3);
    add(2000401, 2000401, 2);
    add(2000201, 2000205, 1);
    pool.push_back(2000011);
    pool.push_back(2000013);
    pool.push_back(2000121);
    add(2001000, 2001002, 1);
    return pool;
}

const std::vector<int>& RandomRewards::UniqueList() {
    static const std::vector<int> list{2000201, 2000202, 2000203, 2000204, 2000205, 2000011, 2000013, 2000121};
    return list;
}

std::string RandomRewards::BoxMessage(int total, const std::vector<ItemRecord>& drawn) {
    std::string text = "获得 " + std::to_string(total) + " 个物品:\n";
    // At most ten kinds are listed. With 12 kinds the tenth line is followed by dots; with ten or
    // fewer the last one ends in a full stop. An empty list leaves only the heading.
    const size_t shown = std::min<size_t>(drawn.size(), 10);
    for (size_t i = 0; i < shown; ++i) {
        text += Red(drawn[i].FullName) + " " + std::to_string(drawn[i].Count) + " 个";
        if (i + 1 < shown) text += "\n";
        else text += drawn.size() > 10 ? "\n......" : "。";
    }
    return text;
}

// ---------------------------------------------------------------- boxes

struct RandomRewards::Opening {
    // One Opening serves all boxes of a call, so an id removed while filling the first box stays
    // out of the later ones.
    std::vector<int> pool = BoxPool();
    std::vector<int> candidates = UniqueList();
    std::vector<ItemRecord> drawn;  // merged by full name, in order

    bool Drawn(const std::string& name) const {
        return std::any_of(drawn.begin(), drawn.end(), [&](const ItemRecord& r) { return r.FullName == name; });
    }
    // Each call stands for one piece, whatever count the item came with. Kinds are matched by full
    // name, and a full counter stays at the int limit.
    void Add(ItemRecord item) {
        auto it = std::find_if(drawn.begin(), drawn.end(), [&](const ItemRecord& r) { return r.FullName == item.FullName; });
        if (it != drawn.end()) {
            if (it->Count < std::numeric_limits<int>::max()) ++it->Count;
        } else {
            item.Count = 1;
            drawn.push_back(std::move(item));
        }
    }
    // Erases every copy of the id, from the guaranteed choices and from the weighted pool alike.
    void Forget(int id) {
        std::erase(candidates, id);
        std::erase(pool, id);
    }
};

bool RandomRewards::PickUnique(Opening& o) {
    Backpack& pack = gc_.backpack();
    auto held = [&pack](int id) { return pack.BackpackContains(id) || pack.CarriedContains(id); };
    // Each round either succeeds or removes the refused id, so the loop ends after at most eight
    // rounds.
    while (!o.candidates.empty()) {
        const int id = o.candidates[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(o.candidates.size())))];
        ItemRecord item = ItemRecord::CreateItem(id, 1);
        const char* refusal = nullptr;
        if (o.Drawn(item.FullName) || held(id)) refusal = "唯一物品更换";
        else if (IsLetter(id) && held(2000207)) refusal = "唯一物品更换1";
        else if (ItemId::IsPetEgg(id) && (PetOwned((id - 2000011) / 2) || held(id + 1))) refusal = "唯一物品更换2";
        if (refusal) {
            Log::Info(refusal);
            o.Forget(id);
            continue;
        }
        o.Add(std::move(item));
        o.Forget(id);
        return true;
    }
    return false;
}

int RandomRewards::DrawFromPool(Opening& o) {
    Backpack& pack = gc_.backpack();
    const std::vector<int>& unique = UniqueList();
    while (!o.pool.empty()) {
        const int id = o.pool[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(o.pool.size())))];
        // Letters, eggs and the music item come only as the last level's guaranteed item.
        if (std::find(unique.begin(), unique.end(), id) != unique.end()) continue;
        ItemRecord item = ItemRecord::CreateItem(id, 1);
        // Only items limited to one piece can be refused here. The id then leaves the pool for the
        // rest of the opening; other items stay and may be drawn again.
        if (item.MaxCount == 1 &&
            (o.Drawn(item.FullName) || pack.BackpackContains(id) || pack.CarriedContains(id) ||
             (IsRecipe(id) && RecipeLearned(id - 2001000)))) {
            Log::Info("唯一物品更换3");
            std::erase(o.pool, id);
            continue;
        }
        o.Add(std::move(item));
        return id;
    }
    // Reached only when the pool is empty; 0 then means nothing was added.
    return 0;
}

void RandomRewards::OpenRewardBoxes(int level, int boxes) {
    Opening o;
    long long total = 0;
    for (int box = 0; box < boxes; ++box) {
        int n = ItemsPerBox(level);
        total += n;
        // A cola takes one of the box's places instead of coming on top: a box of 3 with a cola
        // has 2 left to fill.
        if (eng::Random::Value() <= 0.25f) {
            o.Add(ItemRecord::CreateCola(1, Between(0, 1), Between(0, 2), Between(0, 9), Between(0, 2), 0));
            --n;
        }
        // The test on n covers a box whose only place went to the cola. If no unique item is left,
        // the place is filled from the pool below.
        if (level == LevelInfo::MaxLevelIndex && n > 0 && PickUnique(o)) --n;
        for (; n > 0; --n) DrawFromPool(o);
    }
    for (ItemRecord& item : o.drawn) gc_.backpack().AddToBackpack(item, item.Count, true);
    Show(BoxMessage(static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max())), o.drawn));
}

// ---------------------------------------------------------------- ring pulls

void RandomRewards::DrawPrizeRings(int colas, int grade, bool quiet) {
    // A negative count is treated as one cola, while zero draws nothing.
    if (colas < 0) colas = 1;
    if (colas == 0) return;
    int first = 0, second = 0, third = 0, winning = 0, blank = 0;
    for (int i = 0; i < colas; ++i) {
        const int r = Between(0, 1999);
        const int s = Between(grade, 4);
        switch (PrizeOf(r, s)) {
            case Prize::First: ++first; break;
            case Prize::Second: ++second; break;
            case Prize::Third: ++third; break;
            case Prize::Winning: ++winning; break;
            case Prize::Blank: ++blank; break;
        }
    }
    Backpack& pack = gc_.backpack();
    // The rings are added before the tasks are checked, so a task sees them in the backpack. The
    // quiet flag holds back only the message, not the tasks.
    auto prize = [&](int count, int id, const char* name, const char* bang, std::initializer_list<int> tasks) {
        if (count == 0) return;
        pack.AddToBackpackById(id, count);
        if (!quiet) Show("欧皇降临！获得" + Red(name) + " " + std::to_string(count) + " 个" + bang);
        for (int task : tasks) gc_.CheckTasks(task);
    };
    prize(first, 2000006, "一等奖", "！", {4, 5});
    prize(second, 2000005, "二等奖", "!", {4});
    prize(third, 2000004, "三等奖", "!", {4});
    // Winning and blank rings are added without a message or a task check, even when quiet is
    // false.
    if (winning > 0) pack.AddToBackpackById(2000003, winning);
    if (blank > 0) pack.AddToBackpackById(2000002, blank);
}

void RandomRewards::RedeemWinningRings(int rings) {
    if (rings < 0) return;
    // One number from each range of RingColaId stands for its cola, so these four must follow that
    // method's limits. A draw of 250 gives the same id as 100 and is counted in the second group.
    const int groups[] = {RingColaId(0), RingColaId(100), RingColaId(300), RingColaId(600)};
    int counts[4] = {};
    for (int i = 0; i < rings; ++i) {
        const int id = RingColaId(Between(0, 999));
        for (int g = 0; g < 4; ++g)
            if (groups[g] == id) ++counts[g];
    }
    for (int g = 0; g < 4; ++g) {
        if (counts[g] == 0) continue;
        // Each kind is added once with its whole count, and so shows one message however many
        // rings were redeemed.
        ItemRecord cola = ItemRecord::CreateItem(groups[g], counts[g]);
        gc_.backpack().AddToBackpack(cola, counts[g], true);
        Show("获得" + Red(cola.FullName) + "共 " + std::to_string(counts[g]) + " 个!");
    }
}

ItemRecord RandomRewards::RandomRewardCola() {
    // Separate statements fix the order in which the random numbers are used; as arguments of one
    // call they would have no set order. All 2 * 10 * 3 = 60 combinations are equally likely.
    const int brand = Between(1, 2);
    const int flavour = Between(0, 9);
    const int grade = Between(0, 2);
    return ItemRecord::CreateCola(brand, 0, 1, flavour, grade, 0);
}
