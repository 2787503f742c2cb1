/*
 * Turns a press of either make button into a timed run and then into goods. A press checks what it
 * can and starts a routine; the routine waits in WaitRun, then checks again, because the machine,
 * the backpack and the coins can change meanwhile, and hands over the product. running_ keeps a
 * second run from starting, and creatCancelled carries the cancel button's press to WaitRun.
 * WaitRun leaves the touch blocker raised, so each way out after it must show exactly one
 * ShowRunTips message, whose close action lowers it again.
 */
#include "machine/Crafting.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/GameControl.h"
#include "core/HubModels.h"
#include "data/GameData.h"
#include "data/GameSettings.h"
#include "data/ItemId.h"
#include "data/ItemList.h"
#include "data/SaveLoadManager.h"
#include "data/TextColors.h"
#include "economy/AnalyticsManager.h"
#include "economy/Backpack.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "machine/ColaMachine.h"
#include "ui/UIManager.h"

namespace {

constexpr int kSugar = 3000001;
constexpr int kIce = 3000002;
constexpr int kFirstSyrup = 3000003;
constexpr int kLastSyrup = 3000005;
// An id minus the first one serves as an array index, so the letters must run without a gap from
// 2000201 to 2000205. kShift, 2000207, lies outside that range and is not taken for a letter.
constexpr int kFirstLetter = 2000201;
constexpr int kLetters = 5;
constexpr int kFirstPowder = 2000311;
constexpr int kPowderColours = 3;
constexpr int kPowdersPerDye = 3;
constexpr int kShift = 2000207;
constexpr int kMultiColourDye = 2000300;
// Dyes must stand in the same order as the powders, since the dye id is this plus the powder's
// offset: powder 2000312 has offset 1 and gives 2000302.
constexpr int kFirstDye = 2000301;

constexpr int kShiftTask = 23;
constexpr int kTenColasTask = 33;
constexpr int kFiftyColasTask = 34;
constexpr int kEveryColaTask = 1;
constexpr int kSelfMadeTask = 35;

UIManager* Ui() { return UIManager::Instance(); }
std::vector<ItemRecord>& Pack() { return GameData::Get().PackageItems; }
std::vector<ItemRecord>& Machine() { return GameData::Get().CreatItemParts; }
std::string Red(std::string_view text) { return TextColors::ColorText(text, TextColors::Get().Red); }

bool IsSyrup(int id) { return id >= kFirstSyrup && id <= kLastSyrup; }
bool IsLetter(int id) { return id >= kFirstLetter && id < kFirstLetter + kLetters; }
bool IsPowder(int id) { return id >= kFirstPowder && id < kFirstPowder + kPowderColours; }

void ShowCreating(bool on) {
    if (UIManager* ui = Ui()) ui->CreatingImage.SetActive(on);
}

void Block() {
    if (UIManager* ui = Ui()) ui->TouchBlock(true);
}

bool HasCoins(int coins) {
    const CharacterInfo* c = GameData::Get().CurrentCharacter();
    return c && c->Coins >= coins;
}

// Whether every id of the list still has an entry of its own in the machine.
bool StillInMachine(std::vector<int> ids) {
    // Each machine entry strikes out at most one id of the by-value list, so duplicates need as
    // many entries: two sugars asked for with one left in the machine leave an id over, and the
    // answer is false.
    for (const ItemRecord& entry : Machine()) {
        auto it = std::find(ids.begin(), ids.end(), entry.Id);
        if (it != ids.end()) ids.erase(it);
    }
    return ids.empty();
}

std::string MadeText(const std::string& name, const std::string& count) {
    return "获得 " + Red(name) + " " + count + " 个。\n已放入仓库";
}

void SendCreatEvent(const std::string& label) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->SendCreatEvent(label);
}

}  // namespace

// ---------------------------------------------------------------- rules

Crafting::FreeResult Crafting::FreeMakingRule(std::span<const int> ids) {
    // The first rule completed in machine order wins and ends the scan: one syrup is enough for a
    // cola, five different letters for the Shift, three powders of one colour for a dye. Three
    // powders 2000311 followed by a syrup make a dye; with the syrup ahead of the third powder it
    // is a cola.
    enum class Rule { None, Cola, Shift, Dye } rule = Rule::None;
    std::array<int, kLetters> letterAt;
    letterAt.fill(-1);
    int letters = 0;
    std::array<int, kPowderColours> powders{};
    for (int i = 0; i < static_cast<int>(ids.size()) && rule == Rule::None; ++i) {
        const int id = ids[static_cast<size_t>(i)];
        if (IsSyrup(id)) {
            rule = Rule::Cola;
        } else if (IsLetter(id) && letterAt[static_cast<size_t>(id - kFirstLetter)] < 0) {
            letterAt[static_cast<size_t>(id - kFirstLetter)] = i;
            if (++letters == kLetters) rule = Rule::Shift;
        } else if (IsPowder(id) && ++powders[static_cast<size_t>(id - kFirstPowder)] == kPowdersPerDye) {
            rule = Rule::Dye;
        }
    }

    FreeResult r;
    switch (rule) {
        case Rule::None: return r;
        case Rule::Cola: {
            // At most two sugars and one each of ice, syrup and fruit are taken; anything beyond
            // that is left out of consumed. For 3000001, 3000004, 3000001, 3000001 the result has
            // two sugars, grade 1 and no ice, and takes indices 0, 1 and 2.
            int sugars = 0, ice = 0, grade = 0, flavour = 0;
            bool syrup = false, fruit = false;
            for (int i = 0; i < static_cast<int>(ids.size()); ++i) {
                const int id = ids[static_cast<size_t>(i)];
                bool take = false;
                if (id == kSugar && sugars < 2) {
                    take = true;
                    ++sugars;
                } else if (id == kIce && ice == 0) {
                    take = true;
                    ice = 1;
                } else if (IsSyrup(id) && !syrup) {
                    take = syrup = true;
                    grade = id - kFirstSyrup;
                } else if (ItemId::IsFruit(id) && !fruit) {
                    take = fruit = true;
                    flavour = ItemId::FruitFlavour(id);
                }
                if (take) r.consumed.push_back(i);
            }
            r.productId = ItemId::MakeColaId(0, ice, sugars, flavour, grade, 0);
            return r;
        }
        case Rule::Shift:
            r.productId = kShift;
            r.productCount = -1;
            // letterAt is ordered by letter, not by place, hence the sort: letters put in from
            // last to first give 4, 3, 2, 1, 0 and come out as 0 to 4.
            r.consumed.assign(letterAt.begin(), letterAt.end());
            std::sort(r.consumed.begin(), r.consumed.end());
            return r;
        case Rule::Dye: {
            // The first scan stopped at the third powder of one colour, so the whole list is
            // counted anew to see whether the other colours are complete too.
            std::array<int, kPowderColours> total{};
            for (int id : ids)
                if (IsPowder(id)) ++total[static_cast<size_t>(id - kFirstPowder)];
            if (std::all_of(total.begin(), total.end(), [](int n) { return n >= kPowdersPerDye; })) {
                r.productId = kMultiColourDye;
                for (int i = 0; i < static_cast<int>(ids.size()); ++i) r.consumed.push_back(i);
                return r;
            }
            const auto colour = static_cast<int>(
                std::find_if(total.begin(), total.end(), [](int n) { return n >= kPowdersPerDye; }) - total.begin());
            // One total has reached three, or this rule would not have been chosen, so colour is a
            // valid offset. The lowest colour wins, even if another was completed first: totals 3,
            // 0, 4 give dye 2000301 and take the first three entries of 2000311.
            r.productId = kFirstDye + colour;
            for (int i = 0; i < static_cast<int>(ids.size()) && r.consumed.size() < kPowdersPerDye; ++i)
                if (ids[static_cast<size_t>(i)] == kFirstPowder + colour) r.consumed.push_back(i);
            return r;
        }
    }
    return r;
}

bool Crafting::HasRecipeMaterials(const ItemRecord& item, int count, const std::vector<ItemRecord>& pack) {
    if (!item.CraftParts) return true;
    return std::all_of(item.CraftParts->begin(), item.CraftParts->end(), [&](const ItemPart& part) {
        auto held = std::find_if(pack.begin(), pack.end(), [&](const ItemRecord& e) { return e.Id == part.ItemId; });
        // An unlimited stack, with its count of -1, fails the test for 1 and does not serve as
        // material. The need is worked out in 64 bits to keep a large count from overflowing: 3
        // pieces at 2 a piece need 6.
        return held != pack.end() && held->Count >= 1 &&
               static_cast<long long>(held->Count) >= static_cast<long long>(count) * part.Count;
    });
}

// ---------------------------------------------------------------- the two ways of making

void Crafting::OnCreatItemBtnClick() {
    if (running_) return;
    UIManager* ui = Ui();
    if (Machine().empty()) {
        if (ui) ui->ShowTips("请放入材料！");
        return;
    }
    // The cancel button sets the flag even when no run is going; left set, it would end the new
    // run on its first check.
    creatCancelled = false;
    std::vector<int> ids;
    for (const ItemRecord& entry : Machine()) ids.push_back(entry.Id);
    FreeResult result = FreeMakingRule(ids);
    // Ids, not indices, go into the routine, because an index could point at another entry once
    // the machine has changed.
    std::vector<int> consumedIds;
    for (int i : result.consumed) consumedIds.push_back(ids[static_cast<size_t>(i)]);
    PlayMake();
    gc_.colaMachine().ClearSelection();
    if (ui) ui->CreatItemDetail.SetActive(false);
    gc_.StartRoutine(CreatFreedomWait(std::move(result), std::move(consumedIds)), "CreatFreedomWait");
}

void Crafting::OnCreatDefaultItemBtnClick() {
    if (running_) return;
    creatCancelled = false;
    ColaMachine& machine = gc_.colaMachine();
    const ItemRecord* item = machine.selectedFrom() == ColaMachine::From::Recipe ? machine.creatSelectedItem() : nullptr;
    UIManager* ui = Ui();
    if (!item || !ui) return;
    const int count = machine.creatSelectedCount;
    if (!HasRecipeMaterials(*item, count, Pack())) {
        ui->ShowTips("所需材料不足，无法制作！");
        return;
    }
    // Nothing is paid or started here; the run begins when the question is confirmed. For 3 pieces
    // the text names 50 a piece and 150 in all.
    ui->ShowTips("每样物品需收取 " + Red(std::to_string(creatCoinCost)) + " 金币，共需支付 " +
                     Red(std::to_string(count * creatCoinCost)) + " 金币，是否继续？",
                 -1, [] {
                     if (GameControl* gc = GameControl::Instance()) gc->crafting().StartDefaultCreat();
                 });
}

void Crafting::StartDefaultCreat() {
    if (running_) return;
    ColaMachine& machine = gc_.colaMachine();
    // The selection and the quantity are read anew, since either may have changed while the
    // question was open.
    const ItemRecord* item = machine.selectedFrom() == ColaMachine::From::Recipe ? machine.creatSelectedItem() : nullptr;
    if (!item) return;
    const int count = machine.creatSelectedCount;
    UIManager* ui = Ui();
    if (!HasCoins(count * creatCoinCost)) {
        if (ui) ui->ShowTips("所需金币不足，无法制作！");
        return;
    }
    PlayMake();
    if (ui) ui->CreatItemDetail.SetActive(false);
    gc_.StartRoutine(CreatDefaultWait(item->Id, count), "CreatDefaultWait");
}

void Crafting::PlayMake() {
    if (eng::GameObject* group = gc_.hubModels().machineModles.get())
        if (auto* animator = group->GetComponentInChildren<eng::Animator>(true)) animator->Play("Make");
}

// ---------------------------------------------------------------- the runs

namespace {

// Marks the run as going for as long as its routine lives, however it ends.
struct RunMark {
    explicit RunMark(bool& flag) : flag_(flag) { flag_ = true; }
    ~RunMark() { flag_ = false; }
    RunMark(const RunMark&) = delete;
    bool& flag_;
};

}  // namespace

void Crafting::ShowRunTips(std::string text) {
    UIManager* ui = Ui();
    if (!ui) return;
    // Either button: the picture shrinks back, then the run's raise of the blocker is given back.
    auto close = [] {
        UIManager* u = Ui();
        if (!u) return;
        eng::Transform* picture = u->CreatImage.get();
        if (!picture) {
            u->TouchBlock(false);
            return;
        }
        eng::Tweens::Scale(*picture, 0.9f, 0.3f).OnKill([] {
            if (UIManager* m = Ui()) m->TouchBlock(false);
        });
    };
    ui->ShowTips(std::move(text), -1, close, close);
}

// cancelled lives in the frame of the caller, which is waiting on this routine, so the reference
// stays valid. When it comes back true the caller must simply return: the message and the blocker
// are already dealt with.
eng::Routine Crafting::WaitRun(bool& cancelled, void (ColaMachine::*redraw)()) {
    // What follows the wait runs in the same frame, so the mark covers the whole run.
    RunMark mark(running_);
    ShowCreating(true);
    float elapsed = 0;
    while (elapsed < kRunSeconds) {
        // Read before each wait, so a flag set before the first frame ends the run at once.
        // Clearing it keeps the same press from ending the next run as well.
        if (creatCancelled) {
            creatCancelled = false;
            ShowCreating(false);
            Block();
            ShowRunTips("操作已取消！");
            (gc_.colaMachine().*redraw)();
            cancelled = true;
            co_return;
        }
        co_await eng::Wait::NextFrame();
        elapsed += eng::Time::deltaTime();
    }
    ShowCreating(false);
    Block();
}

eng::Routine Crafting::CreatFreedomWait(FreeResult result, std::vector<int> consumedIds) {
    bool cancelled = false;
    eng::Routine wait = WaitRun(cancelled, &ColaMachine::RefreshMachinePanel);
    co_await wait;
    if (cancelled) co_return;
    ColaMachine& machine = gc_.colaMachine();
    if (result.productId == 0 || !StillInMachine(consumedIds)) {
        ShowRunTips("材料搭配不当，制作失败！");
        co_return;
    }
    ItemRecord product = ItemRecord::CreateItem(result.productId, 1);
    product.Count = result.productCount;
    gc_.backpack().AddToBackpack(product, 1, true);
    for (int id : consumedIds) machine.RemoveMachinePart(ItemRecord::CreateItem(id, 1), 1);
    if (SaveLoadManager* save = SaveLoadManager::Instance()) {
        save->SaveCreatItemParts();
        save->SavePackageItems();
    }
    machine.RefreshMachinePanel();
    GiveFreeProduct(result);
    gc_.CheckTasks(kSelfMadeTask);
    SendCreatEvent("Self");
}

// Runs after the goods have moved. Each branch shows one run message; a branch without it would
// leave the blocker raised.
void Crafting::GiveFreeProduct(const FreeResult& result) {
    const std::string text = MadeText(ItemRecord::CreateItem(result.productId, 1).FullName, "1");
    if (result.productId == kShift) {
        gc_.CheckTasks(kShiftTask);
        ShowRunTips(text);
        return;
    }
    if (!ItemId::IsCola(result.productId)) {
        ShowRunTips(text);
        return;
    }
    auto& collection = GameSettings::Get().CokeCollection;
    auto it = collection.find(result.productId);
    if (it != collection.end()) {
        ++it->second;
        ShowRunTips(text);
    } else {
        collection[result.productId] = 1;
        ShowRunTips(text);
        // Only a new kind changes the number of kinds, so a repeated cola skips these checks. The
        // size is read after the insertion: with nine kinds known, the next new one gives 10 and
        // passes the test for more than 9.
        const size_t kinds = collection.size();
        if (kinds > 9) gc_.CheckTasks(kTenColasTask);
        if (kinds >= 50) gc_.CheckTasks(kFiftyColasTask);
        if (kinds == static_cast<size_t>(GameControl::AllSelfMadeCokeCount)) gc_.CheckTasks(kEveryColaTask);
    }
    GameSettings::SaveCokeCollection();
}

eng::Routine Crafting::CreatDefaultWait(int entryId, int count) {
    bool cancelled = false;
    eng::Routine wait = WaitRun(cancelled, &ColaMachine::RefreshDefaultCreatList);
    co_await wait;
    if (cancelled) co_return;
    ColaMachine& machine = gc_.colaMachine();
    // Coins and materials may have gone elsewhere during the run: check them again.
    const ItemRecord* found = ItemList::Find(GameData::Get().CraftItems, entryId);
    if (!found || !HasRecipeMaterials(*found, count, Pack())) {
        ShowRunTips("所需材料不足，无法制作！");
        co_return;
    }
    // A copy, so that nothing below depends on a pointer into the craft list while coins and
    // backpack change.
    const ItemRecord entry = *found;
    // The coins go first: if the payment is refused, no material has been taken yet.
    if (!HasCoins(count * creatCoinCost) || !gc_.ChangeCoins(-creatCoinCost * count)) {
        ShowRunTips("所需金币不足，无法制作！");
        co_return;
    }
    if (entry.CraftParts)
        for (const ItemPart& part : *entry.CraftParts)
            gc_.backpack().RemoveFromBackpack(ItemRecord::CreateItem(part.ItemId, 1), count * part.Count, false);
    ItemRecord made = entry.Clone();
    made.Count = count;
    gc_.backpack().AddToBackpack(made, count, true);
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->SavePackageItems();
    machine.RefreshDefaultCreatList();
    ShowRunTips(MadeText(entry.FullName, Red(std::to_string(count))));
    SendCreatEvent("Default");
}
