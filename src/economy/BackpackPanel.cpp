/*
 * Drives the backpack screen: selection, paging, quantity, and the use, take, put back, drop and
 * sort actions. The selection is kept as a list and an id, not a pointer, and selectedItem looks
 * it up again on each call because the lists change underneath. Using, taking and putting back
 * copy the selected record, let Backpack or the item use change the lists, and finish in
 * AfterListChange, which redraws and saves. Questions to the player return later through
 * GameControl to ReplaceCarriedCola or ConfirmDrop, which check the state afresh.
 */
#include "economy/BackpackPanel.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "core/FirstTimeTips.h"
#include "core/GameControl.h"
#include "core/HubModels.h"
#include "data/GameData.h"
#include "data/GameSettings.h"
#include "data/ItemId.h"
#include "data/ItemList.h"
#include "data/SaveLoadManager.h"
#include "data/TextColors.h"
#include "economy/Backpack.h"
#include "economy/DailyGift.h"
#include "economy/ItemPanels.h"
#include "economy/ItemPreview.h"
#include "economy/ItemUse.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "machine/CharacterMood.h"
#include "machine/Pets.h"
#include "machine/Tasks.h"
#include "machine/Wishes.h"
#include "machine/MachineMaterials.h"
#include "ui/ChildParts.h"
#include "ui/ItemCells.h"
#include "ui/UIManager.h"

using eng::Log;

namespace {

std::vector<ItemRecord>& Pack() { return GameData::Get().PackageItems; }
std::vector<ItemRecord>& Carried() { return GameData::Get().SelfItems; }
UIManager* Ui() { return UIManager::Instance(); }
FirstGuide& Guide() { return GameSettings::Get().FirstGuide; }

void SaveLists() {
    if (SaveLoadManager* save = SaveLoadManager::Instance()) {
        save->SavePackageItems();
        save->SaveSelfItems();
    }
}

std::string Red(std::string_view text) { return TextColors::ColorText(text, TextColors::Get().Red); }

void SetInteractable(const UiRef<eng::Button>& button, bool on) {
    button.Do([on](eng::Button& b) { b.set_interactable(on); });
}

bool IsCola(const ItemRecord* item) { return item && ItemId::IsCola(item->Id); }

}  // namespace

// ---------------------------------------------------------------- rules

int BackpackPanel::TypedQuantity(std::string_view text, int stack) {
    // Text that is not a whole number counts as 1, so "abc", "3x" and "" give 1. "-4" parses but
    // is raised to 1 below.
    long long n = 1;
    const char* first = text.data();
    const char* last = first + text.size();
    // std::from_chars accepts a minus but no plus, so "+5" would otherwise be rejected.
    if (first != last && *first == '+') ++first;
    auto [end, ec] = std::from_chars(first, last, n);
    // Checked before the range error: when a number is too large from_chars still moves past its
    // digits, so "99999999999999999999" reaches the next branch while the same digits followed by
    // a letter give 1.
    if (end != last)
        n = 1;  // not a whole number
    else if (ec == std::errc::result_out_of_range)
        n = (first != last && *first == '-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    else if (ec != std::errc())
        n = 1;
    // Narrowing comes after the clamp, since 5000000000 fits a long long but not an int.
    n = std::clamp<long long>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    int count = static_cast<int>(n);
    if (count < 1) count = 1;
    if (stack != -1 && count > stack) count = stack;
    if (count > kMaxQuantity) count = kMaxQuantity;
    return count;
}

// An empty stack still yields 1, and a negative one sets no stack limit. With a stack of 3, a
// count of 8 becomes at most 3; all lifts the kMaxQuantity cap but not the stack limit.
int BackpackPanel::ClampQuantity(int count, int stack, bool all) {
    if (stack == 0) return 1;
    count = std::max(1, count);
    if (stack > 0) count = std::min(count, stack);
    if (!all) count = std::min(count, kMaxQuantity);
    return count;
}

int BackpackPanel::FixedPage(int page, int entries) {
    // Steps back when the page would start at or beyond the end. With exactly kPageSize entries
    // left, page 2 starts at index kPageSize, which does not exist, so page 1 is returned. The
    // product is widened so it cannot overflow an int.
    if (page > 1 && static_cast<long long>(kPageSize) * (page - 1) >= entries) return page - 1;
    return page;
}

BackpackPanel::ColaTags BackpackPanel::TagsOf(int id) {
    ColaTags t;
    t.selfMade = ItemId::BrandDigit(id) == 0;
    const int grade = ItemId::GradeDigit(id);
    t.grade = grade == 1 ? "高级" : grade == 2 ? "顶级" : "";
    const int sugar = ItemId::SugarDigit(id);
    t.sugar = sugar == 0 ? "无糖" : sugar == 2 ? "高糖" : "";
    t.blue = ItemId::ColourDigit(id) == 1;
    return t;
}

int BackpackPanel::PageCount(int entries) { return std::max(1, entries / kPageSize + (entries % kPageSize ? 1 : 0)); }

// ---------------------------------------------------------------- selection

ItemRecord* BackpackPanel::selectedItem() const {
    // The pointer holds until the list next changes, so copy the record before adding to or
    // removing from the list.
    switch (from_) {
        case From::Backpack: return ItemList::Find(Pack(), selectedId_);
        case From::Carried: return ItemList::Find(Carried(), selectedId_);
        case From::None: break;
    }
    return nullptr;
}

void BackpackPanel::ClearSelection() {
    from_ = From::None;
    selectedId_ = 0;
}

void BackpackPanel::Select(From from, int page, int slot) {
    // The page -1 marks a carried slot, which RefreshBackpackPanel highlights whatever page is
    // open.
    selectedSlot = {from == From::Carried ? -1 : page, slot};
    selectedCount = 1;
    const std::vector<ItemRecord>& list = from == From::Carried ? Carried() : Pack();
    // Slot 3 on page 2 is index kPageSize + 3; the carried list has no pages, so the slot is the
    // index.
    const long long index = from == From::Carried ? slot : slot + static_cast<long long>(kPageSize) * (page - 1);
    // Cleared before the range test, so a click on an empty slot ends with no selection and
    // RefreshItemDetail closes the detail.
    ClearSelection();
    UIManager* ui = Ui();
    if (index >= 0 && index < static_cast<long long>(list.size())) {
        const ItemRecord& entry = list[static_cast<size_t>(index)];
        from_ = from;
        selectedId_ = entry.Id;
        selectAll = false;
        if (ui) {
            const bool fromPack = from == From::Backpack;
            ui->TakeItemBtn.SetActive(fromPack);
            SetInteractable(ui->TakeItemBtn, entry.NoCarry == 0);
            ui->PutBackItemBtn.SetActive(!fromPack);
            if (!ui->PackageItemDetail.activeSelf()) ShowDetail(*ui);
        }
        Log::Info(std::to_string(entry.Id) + " : " + entry.Name);
    }
    RefreshItemDetail();
}

void BackpackPanel::ShowDetail(UIManager& ui) {
    if (eng::Transform* picture = ui.PackageImage.get()) ui.AddTween(eng::Tweens::Scale(*picture, 0.8f, 0.3f));
    ui.ShowPanel(ui.PackageItemDetail, true, {}, eng::kDefaultEase, 0.3f);
}

void BackpackPanel::SelectBackpackSlot(int slot) { Select(From::Backpack, backpackPage, slot); }
void BackpackPanel::SelectCarriedSlot(int slot) { Select(From::Carried, -1, slot); }

// ---------------------------------------------------------------- open and close

void BackpackPanel::Open() {
    UIManager* ui = Ui();
    gc_.mood().CheckMoodDecay();
    gc_.wishes().RefreshWish();
    gc_.mood().ShowMood(gc_.mood().CurrentMood());
    if (ui) {
        const WantInfo& want = GameData::Get().Want;
        ui->WantPanel.SetActive(want.IsDone == 0);
        ui->SeeWantToDoTips.SetActive(Guide().WantTipsShown == 0);
        uichild::SetActive(ui->PackagePanel, "Default", true);
        ui->ColorPanel.SetActive(false);
    }
    ClearSelection();
    // Has to precede the task button pulse and ShowPanel below, or it would stop the animations
    // they start.
    if (ui) ui->KillAllTweens();
    gc_.ShowModelGroup(ModelGroup::Package);
    gc_.pets().ShowPets();
    if (!GameData::Get().NewCompletedTask.empty()) Tasks::StartTaskButtonPulse();
    selectedCount = 1;
    selectAll = false;
    backpackPage = 1;
    selectedSlot = {1, 0};
    if (ui) {
        if (eng::Transform* picture = ui->PackageImage.get()) picture->set_localScale({0.9f, 0.9f, 0.9f});
        ui->PackageItemDetail.SetActive(false);
    }
    gc_.machine().ReturnMachineMaterials();
    gc_.UpdateHearts();
    RefreshBackpackPanel();
    if (!ui) return;
    ui->DefaultPanel.SetActive(false);
    ui->ShowPanel(ui->PackagePanel, true, {}, eng::Ease::OutBack, 0.4f);
    if (Guide().MoodTipsShown == 0) FirstTimeTips::ShowFirstPackageTips();
}

void BackpackPanel::Close() {
    gc_.preview().Drop();
    gc_.machine().ReturnMachineMaterials();
    UIManager* ui = Ui();
    itempanels::BackToHub(gc_, ui ? ui->PackagePanel.gameObject() : nullptr);
}

// ---------------------------------------------------------------- pages and quantity

void BackpackPanel::NextPage() {
    if (static_cast<long long>(backpackPage) * kPageSize >= static_cast<long long>(Pack().size())) return;
    ++backpackPage;
    RefreshBackpackPanel();
}

void BackpackPanel::PrevPage() {
    if (backpackPage < 2) return;
    --backpackPage;
    RefreshBackpackPanel();
}

void BackpackPanel::TypeQuantity(std::string_view text) {
    selectAll = false;
    const ItemRecord* item = selectedItem();
    // Without a selection the limit passed is -1, so just kMaxQuantity applies.
    selectedCount = text.empty() ? 1 : TypedQuantity(text, item ? item->Count : -1);
    if (UIManager* ui = Ui()) ShowQuantity(*ui);
    Log::Info("选择数量：" + std::to_string(selectedCount));
}

void BackpackPanel::SelectMax() {
    const ItemRecord* item = selectedItem();
    if (!item) return;
    if (item->Count == -1) {
        selectAll = false;
        selectedCount = kMaxQuantity;
    } else {
        // Must be set before the refresh: ClampQuantity would otherwise cut a stack larger than
        // kMaxQuantity back to the cap.
        selectAll = true;
        selectedCount = item->Count;
    }
    RefreshItemDetail();
    Log::Info("全部选择数量：" + std::to_string(selectedCount));
}

// ---------------------------------------------------------------- list changes

void BackpackPanel::FixPage() { backpackPage = FixedPage(backpackPage, static_cast<int>(Pack().size())); }

void BackpackPanel::AfterListChange() {
    gc_.UpdateHearts();
    RefreshBackpackPanel();
    SaveLists();
}

void BackpackPanel::RemoveSelected(int count, bool zeroUnlimited) {
    ItemRecord* item = selectedItem();
    if (!item) return;
    // Copied because Backpack erases an emptied entry and still reads the record afterwards for
    // its log.
    const ItemRecord removed = *item;
    int remaining;
    if (from_ == From::Carried) {
        remaining = gc_.backpack().RemoveFromCarried(removed, count, zeroUnlimited);
    } else {
        remaining = gc_.backpack().RemoveFromBackpack(removed, count, zeroUnlimited);
        FixPage();
    }
    if (remaining == 0 || !selectedItem()) ClearSelection();
}

void BackpackPanel::UseSelected() {
    ItemRecord* entry = selectedItem();
    if (!entry) return;
    const ItemRecord item = *entry;  // the use may change the lists under the entry
    // A true result ends the action here, with nothing consumed and no redraw.
    if (gc_.EnterItemScene(item)) return;
    // A MaxUseCount of 0 sets no limit. With a limit of 2 and 5 selected, 2 are requested;
    // selectAll is cleared so the field shows the number.
    if (item.MaxUseCount > 0 && selectedCount > item.MaxUseCount) {
        selectedCount = item.MaxUseCount;
        selectAll = false;
    }
    const int used = gc_.itemUse().UseItem(item, selectedCount, false);
    // Takes off what UseItem reports, not what was asked for: 5 requested and 2 used removes 2. An
    // unlimited entry stays, as zeroUnlimited is false.
    if (used > 0) RemoveSelected(used, false);
    AfterListChange();
}

void BackpackPanel::TakeSelected() {
    ItemRecord* entry = selectedItem();
    if (!entry || from_ != From::Backpack) return;
    const ItemRecord item = *entry;
    if (ItemId::IsCola(item.Id)) {
        auto carried = std::find_if(Carried().begin(), Carried().end(),
                                    [](const ItemRecord& i) { return ItemId::IsCola(i.Id); });
        // More of the cola already carried passes, since it merges into the same entry. A
        // different one needs the player's consent, and this call then changes nothing.
        if (carried != Carried().end() && carried->Id != item.Id) {
            // The answer comes later, so the lambda keeps an id rather than a pointer into the
            // list, and finds the panel again through GameControl.
            const int otherId = carried->Id;
            if (UIManager* ui = Ui())
                ui->ShowTips("只能携带 " + Red("1") + " 种可乐！\n是否替换当前携带的可乐？\n点击确认替换，点击 X 取消", -1,
                             [otherId] {
                                 GameControl* gc = GameControl::Instance();
                                 if (gc) gc->backpackPanel().ReplaceCarriedCola(otherId);
                             });
            return;
        }
    }
    const int added = gc_.backpack().AddToCarried(item, selectedCount);
    if (added > 0) {
        // Removes just the pieces that were added, none if the carry limit refused them. With true
        // an unlimited entry leaves the backpack as a whole instead of staying in both lists.
        const int remaining = gc_.backpack().RemoveFromBackpack(item, added, true);
        if (remaining == 0) ClearSelection();
    }
    FixPage();
    AfterListChange();
}

void BackpackPanel::ReplaceCarriedCola(int carriedId) {
    ItemRecord* carried = ItemList::Find(Carried(), carriedId);
    if (!carried) return;
    // A copy first: the removal empties the entry, and the backpack gets the whole count back.
    ItemRecord copy = *carried;
    const int count = copy.Count;
    // Also takes the old cola's energy off the character. An unlimited cola has count -1 here, and
    // the true argument is what empties its entry.
    gc_.backpack().RemoveFromCarried(copy, count, true);
    gc_.backpack().AddToBackpack(copy, count, true);
    TakeSelected();
}

void BackpackPanel::PutBackSelected() {
    ItemRecord* entry = selectedItem();
    if (!entry || from_ != From::Carried) return;
    ItemRecord item = *entry;
    gc_.backpack().AddToBackpack(item, selectedCount, true);
    // Clears the selection when nothing is left, including an unlimited entry, which true sets to
    // 0.
    if (gc_.backpack().RemoveFromCarried(item, selectedCount, true) == 0) ClearSelection();
    AfterListChange();
}

void BackpackPanel::DropSelected() {
    const ItemRecord* item = selectedItem();
    if (!item || item->NoDrop != 0) return;
    // The first text names no number and also serves unlimited entries, whose count is -1.
    const std::string text = item->Count <= 0
                                 ? "确定丢弃 " + Red(item->Name) + " 吗？\n也许还有用呢。"
                                 : "确定丢弃 " + Red(item->Name) + " 共 " + Red(std::to_string(selectedCount)) +
                                       " 个吗？\n也许还有用呢。";
    if (UIManager* ui = Ui())
        ui->ShowTips(text, -1, [] {
            if (GameControl* gc = GameControl::Instance()) gc->backpackPanel().ConfirmDrop();
        });
}

void BackpackPanel::ConfirmDrop() {
    // Selection and quantity are read at confirmation time, and the selection may be gone by then.
    if (!selectedItem()) return;
    // True drops an unlimited entry entirely, whatever the selected count.
    RemoveSelected(selectedCount, true);
    AfterListChange();
}

void BackpackPanel::Sort() {
    gc_.backpack().SortItems();
    ClearSelection();
    RefreshBackpackPanel();
    Log::Info("背包整理");
}

void BackpackPanel::OpenPreview() {
    if (const ItemRecord* item = selectedItem()) gc_.preview().ShowItemModel(*item);
}

// ---------------------------------------------------------------- redraws

void BackpackPanel::RefreshBackpackPanel() {
    UIManager* ui = Ui();
    if (!ui) return;
    const int entries = static_cast<int>(Pack().size());
    // Shown for a carried item on any page, and for a backpack item on the page where it was
    // selected.
    if (eng::GameObject* highlight = ui->selectedPackageItemBG.get())
        highlight->SetActive(selectedItem() && (selectedSlot[0] == -1 || selectedSlot[0] == backpackPage));
    ui->PackageAllItemCount.SetText("总栏位：" + std::to_string(entries));
    ui->PackageCurPageIndex.SetText(std::to_string(backpackPage));
    ui->PackageAllPageCount.SetText(std::to_string(PageCount(entries)));
    eng::Transform* content = ui->PackageContent.transform();
    for (int slot = 0; slot < kPageSize; ++slot) {
        // All kPageSize cells are redrawn, and those past the end get null so that they do not
        // keep an old item.
        const long long index = slot + static_cast<long long>(kPageSize) * (backpackPage - 1);
        ItemCells::ShowCell(*ui, ItemCells::CellOf(content, slot), index < entries ? &Pack()[static_cast<size_t>(index)] : nullptr);
    }
    RefreshItemDetail();
    const int carried = static_cast<int>(Carried().size());
    ui->SelfItemCount.SetText(std::to_string(carried) + " / " + std::to_string(Backpack::maxSelfItemCount));
    eng::Transform* selfList = ui->SelfItemList.get();
    for (int slot = 0; slot < Backpack::maxSelfItemCount; ++slot)
        ItemCells::ShowCell(*ui, ItemCells::CellOf(selfList, slot), slot < carried ? &Carried()[static_cast<size_t>(slot)] : nullptr);
    if (const CharacterInfo* c = GameData::Get().CurrentCharacter()) {
        ui->GrowValue.SetText(c->Hearts < UIManager::heartCount
                                  ? std::to_string(c->Growth) + "/" + std::to_string(c->NeededGrowth)
                                  : std::to_string(c->Growth) + " (Max)");
        ui->EnergyValue.SetText(std::to_string(c->MaxEnergy) + "/" + std::to_string(c->MaxEnergy));
        ui->CoinCountValue.SetText(std::to_string(c->Coins));
        ui->ShowHearts(ui->PackageHeartRoot.get(), c->Hearts, c->ExtraHearts, c->Hearts + c->ExtraHearts, false);
    }
}

void BackpackPanel::RefreshItemDetail() {
    UIManager* ui = Ui();
    if (!ui) return;
    const ItemRecord* item = selectedItem();
    if (item) {
        ui->SetItemSprite(ui->SelectedDetailImage.get(), item->IconId);
        ui->SelectedDetailName.SetText(item->Name);
        ui->SelectedDetailCount.SetText(item->Count == -1 ? "无限" : "总数：" + std::to_string(item->Count));
        std::string description = item->Description;
        if (ItemId::IsPetEgg(item->Id)) {
            const auto& steps = GameData::Get().HatchSteps;
            // An egg without an entry shows a plain 0%. Otherwise the steps are widened before the
            // multiplication by 100 and divided as integers, so 99.9% appears as 99%.
            auto it = steps.find(item->Id);
            const long long percent =
                it == steps.end() ? 0 : static_cast<long long>(it->second) * 100 / GameSettings::EggHatchSteps;
            description += "\n\n孵化进度：" +
                           (it == steps.end() ? std::string("0%")
                                              : TextColors::ColorText(std::to_string(percent) + "%", TextColors::Get().Yellow));
        }
        ui->SelectedItemDes.SetText(description);
        SetInteractable(ui->UseItemBtn, item->NoUse == 0);
        SetInteractable(ui->DropItemBtn, item->NoDrop == 0);
    } else if (ui->PackageItemDetail.activeSelf()) {
        ui->OnPackageDetailCloseBtnClick();
    }
    // Runs on each refresh because the stack may have shrunk: with 5 selected and 2 left it
    // becomes at most 2.
    selectedCount = item ? ClampQuantity(selectedCount, item->Count, selectAll) : 1;
    ShowQuantity(*ui);
    Log::Info("选择数量：" + std::to_string(selectedCount));
    ShowTags(*ui, item);
    const int stage = Guide().ItemDetailTips;
    // The hint has two stages: 0 waits for a cola to be selected, 1 for another item, and other
    // values show none.
    ui->SeeItemDetailImageTips.SetActive(item && ((stage == 0 && IsCola(item)) || (stage == 1 && !IsCola(item))));
}

void BackpackPanel::ShowQuantity(UIManager& ui) {
    ui.SelectedItemCountInput.Do([this](eng::InputField& input) {
        // Written without a notification, so that the panel's own update is not taken for typed
        // input. With selectAll the field is blank and AllText shows instead.
        input.SetTextWithoutNotify(selectAll ? std::string() : std::to_string(selectedCount));
    });
    uichild::SetActive(ui.SelectedItemCountInput.gameObject(), "AllText", selectAll);
}

void BackpackPanel::ShowTags(UIManager& ui, const ItemRecord* item) {
    itempanels::ShowColaTags(ui.PackageDetailItemTags.gameObject(), item);
}
