/*
 * Drives the cola crafting panel: a recipe side, and a free side where materials move between the
 * backpack list and the machine list in GameData. A click records the source list, the entry's id
 * and the slot; later actions look the entry up again by that id, change the lists and redraw.
 * Both redraws pass through RefreshCreatDetail, which also clamps the chosen quantity and sets the
 * buttons. The free side reads the backpack through a list of material ids that has to be rebuilt
 * after the backpack changes. Paging, moving and sorting do nothing while a craft runs.
 */
#include "machine/ColaMachine.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "core/GameControl.h"
#include "core/HubModels.h"
#include "data/GameData.h"
#include "data/ItemId.h"
#include "data/ItemList.h"
#include "data/SaveLoadManager.h"
#include "data/TextColors.h"
#include "economy/Backpack.h"
#include "economy/ItemPanels.h"
#include "economy/ItemPreview.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "machine/Crafting.h"
#include "machine/MachineMaterials.h"
#include "ui/ChildParts.h"
#include "ui/ItemCells.h"
#include "ui/UIManager.h"

using eng::Log;

namespace {

// References to the live lists in GameData; adding or erasing entries can invalidate pointers
// taken from them.
std::vector<ItemRecord>& Pack() { return GameData::Get().PackageItems; }
std::vector<ItemRecord>& Machine() { return GameData::Get().CreatItemParts; }
std::vector<ItemRecord>& CraftList() { return GameData::Get().CraftItems; }
UIManager* Ui() { return UIManager::Instance(); }

std::string Yellow(std::string_view text) { return TextColors::ColorText(text, TextColors::Get().Yellow); }
std::string Red(std::string_view text) { return TextColors::ColorText(text, TextColors::Get().Red); }

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): 可乐 is 6 bytes but counts 2.
size_t CodePoints(std::string_view text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Shows one machine model of the group and hides the other.
void ShowMachineModel(GameControl& gc, bool recipeSide) {
    eng::GameObject* group = gc.hubModels().machineModles.get();
    uichild::SetActive(group, "CoolCokeMachine", recipeSide);
    uichild::SetActive(group, "SelfCokeMachine", !recipeSide);
}

}  // namespace

// ---------------------------------------------------------------- rules

int ColaMachine::PageCount(int entries, int pageSize) {
    // Rounds up, and an empty list still has one page: 13 entries at 6 a page give 3, 0 entries
    // give 1.
    return std::max(1, entries / pageSize + (entries % pageSize ? 1 : 0));
}

// Turns typed text into a quantity from 1 to kMaxQuantity. Empty text gives 1, and text with
// anything but digits, a minus sign included, keeps the current value. A negative stack sets no
// limit.
int ColaMachine::TypedQuantity(std::string_view text, int stack, int current) {
    if (text.empty()) return 1;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return current;
    long long n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // from_chars leaves n unchanged on overflow, so without this a huge number would end up as 1.
    if (ec == std::errc::result_out_of_range) n = std::numeric_limits<long long>::max();
    if (n < 2) n = 1;
    if (stack >= 0 && stack < n) n = stack;
    // A stack of 0 has just made n 0; the lower bound lifts it back to 1.
    n = std::clamp<long long>(n, 1, kMaxQuantity);
    return static_cast<int>(n);
}

// Bounds a quantity already held, as TypedQuantity does for typed text: 0 becomes 1, a positive
// stack caps it, and a negative stack leaves only the kMaxQuantity cap.
int ColaMachine::ClampQuantity(int count, int stack) {
    if (stack == 0) return 1;
    count = std::max(1, count);
    if (stack > 0) count = std::min(count, stack);
    return std::min(count, kMaxQuantity);
}

// Names of up to four characters stay whole, so 香草可乐 is kept, while the five of 樱桃味可乐 shrink to
// 樱桃味.
std::string ColaMachine::SlotName(std::string_view shortName) {
    std::string name(shortName);
    if (CodePoints(name) <= 4) return name;
    static constexpr std::string_view kCola = "可乐";
    // After an erase the rest moves left, so the search goes on from the same position.
    for (size_t at = name.find(kCola); at != std::string::npos; at = name.find(kCola, at)) name.erase(at, kCola.size());
    return name;
}

// Builds the cost line, a held/needed line for each material and the description. The figures are
// for one item, whatever quantity is selected.
std::string ColaMachine::RecipeDetailText(const ItemRecord& item, int coinCost, const std::vector<ItemRecord>& pack) {
    std::string text = "制作每个物品需花费 " + Yellow(std::to_string(coinCost)) + " 金币\n需要材料：\n";
    if (item.CraftParts) {
        for (const ItemPart& part : *item.CraftParts) {
            auto held = std::find_if(pack.begin(), pack.end(), [&](const ItemRecord& e) { return e.Id == part.ItemId; });
            const int owned = held == pack.end() ? 0 : std::max(0, held->Count);
            const std::string ownedText = std::to_string(owned);
            // Red marks a shortage: 2 held of 3 needed shows a red 2, 3 held a yellow 3.
            text += ItemRecord::CreateItem(part.ItemId, 1).FullName + ": " +
                    (owned < part.Count ? Red(ownedText) : Yellow(ownedText)) + "/" +
                    Yellow(std::to_string(part.Count)) + "\n";
        }
    }
    return text + "\n" + item.Description;
}

bool ColaMachine::IsMaterial(int id) { return ItemId::IsIngredient(id) || ItemId::IsExtraMaterial(id); }

// ---------------------------------------------------------------- selection

ItemRecord* ColaMachine::creatSelectedItem() const {
    // The selection is a source list and an id, looked up afresh on each call, so it survives the
    // lists being reordered or reallocated and yields null once the entry is gone. The pointer
    // itself should not be kept across a change to the list.
    switch (from_) {
        case From::Recipe: return ItemList::Find(CraftList(), selectedId_);
        case From::Material: return ItemList::Find(Pack(), selectedId_);
        case From::Machine: return ItemList::Find(Machine(), selectedId_);
        case From::None: break;
    }
    return nullptr;
}

void ColaMachine::ClearSelection() {
    from_ = From::None;
    selectedId_ = 0;
}

// Maps a position among the materials to its pack entry by id. Null when the position is out of
// range or the id has left the pack since the id list was built.
ItemRecord* ColaMachine::SelfPart(int index) const {
    if (index < 0 || index >= SelfPartCount()) return nullptr;
    return ItemList::Find(Pack(), creatSelfParts_[static_cast<size_t>(index)]);
}

// The side is read from the active panel, so a handler that changes sides must flip the panels
// before it redraws. Without a UI this reports the free side.
bool ColaMachine::RecipeSideShown() const {
    UIManager* ui = Ui();
    return ui && ui->DefaultCreat.activeSelf();
}

// Selects what a cell shows. The earlier selection is dropped first, so a click on an empty cell
// ends with nothing selected and the detail closed.
void ColaMachine::Select(From from, int slot) {
    // Machine slots have no pages; -1 marks them for ShowHighlight and for the detail's buttons.
    const int page = from == From::Machine ? -1 : creatPage;
    creatSelectedSlot = {page, slot};
    creatSelectedCount = 1;
    ClearSelection();
    // Pages count from 1: slot 3 on page 2 is index 3 plus one page size. The sum is made in long
    // long so that a large page number cannot overflow int.
    const long long index = from == From::Recipe     ? slot + static_cast<long long>(kRecipePageSize) * (creatPage - 1)
                            : from == From::Material ? slot + static_cast<long long>(kMaterialPageSize) * (creatPage - 1)
                                                     : slot;
    const ItemRecord* entry = nullptr;
    // Checked before the narrowing cast; a negative index selects nothing.
    if (index >= 0 && index <= std::numeric_limits<int>::max()) {
        const int i = static_cast<int>(index);
        if (from == From::Recipe && i < static_cast<int>(CraftList().size())) entry = &CraftList()[static_cast<size_t>(i)];
        if (from == From::Material) entry = SelfPart(i);
        if (from == From::Machine && i < static_cast<int>(Machine().size())) entry = &Machine()[static_cast<size_t>(i)];
    }
    if (entry) {
        from_ = from;
        selectedId_ = entry->Id;
        UIManager* ui = Ui();
        // The opening animation plays only when the detail is closed, not on each change of
        // selection.
        if (ui && !ui->CreatItemDetail.activeSelf()) ShowDetailPanel(*ui);
        Log::Info(std::to_string(entry->Id) + " : " + entry->Name);
    }
    RefreshCreatDetail();
}

void ColaMachine::ShowDetailPanel(UIManager& ui) {
    if (eng::Transform* picture = ui.CreatImage.get()) ui.AddTween(eng::Tweens::Scale(*picture, 0.8f, 0.3f));
    ui.ShowPanel(ui.CreatItemDetail, true, {}, eng::kDefaultEase, 0.3f);
}

void ColaMachine::OnCreatDefaultItemClick(int slot) { Select(From::Recipe, slot); }
void ColaMachine::OnCreatSelfPartsClick(int slot) { Select(From::Material, slot); }
void ColaMachine::OnCreatItemPartsClick(int slot) { Select(From::Machine, slot); }

void ColaMachine::OnCreatSelectedImageClick() {
    if (const ItemRecord* item = creatSelectedItem()) gc_.preview().ShowItemModel(*item);
}

// ---------------------------------------------------------------- open, close, switch

void ColaMachine::OnCreatBtnClick() {
    // Starts on page 1 of the recipe side with nothing selected. The state is reset even without a
    // UI; only the panel work is skipped.
    UIManager* ui = Ui();
    ClearSelection();
    if (ui) ui->KillAllTweens();
    gc_.ShowModelGroup(ModelGroup::Machine);
    ShowMachineModel(gc_, true);
    creatSelectedCount = 1;
    creatPage = 1;
    creatSelectedSlot = {1, 0};
    if (ui) {
        if (eng::Transform* picture = ui->CreatImage.get()) picture->set_localScale({0.9f, 0.9f, 0.9f});
        ui->CreatItemDetail.SetActive(false);
        // Before the first redraw, so that it draws the recipe side.
        ui->FreedomCreat.SetActive(false);
        ui->DefaultCreat.SetActive(true);
    }
    gc_.machine().ReturnMachineMaterials();
    gc_.UpdateHearts();
    RefreshDefaultCreatList();
    if (!ui) return;
    ui->CreatingImage.SetActive(false);
    ui->RecipePanel.SetActive(false);
    ui->CokeCollectionPanel.SetActive(false);
    ui->DefaultPanel.SetActive(false);
    ui->ShowPanel(ui->CreatPanel, true, {}, eng::Ease::OutBack, 0.4f);
}

void ColaMachine::OnCreatCloseBtnClick() {
    // Closing during a craft cancels it and goes on closing, unlike the switch button, which
    // cancels and stays on its side.
    if (gc_.crafting().running()) gc_.crafting().OnCreatCancelBtnClick();
    gc_.preview().Drop();
    gc_.machine().ReturnMachineMaterials();
    ClearSelection();
    UIManager* ui = Ui();
    if (ui) {
        ui->CreatItemDetail.SetActive(false);
        ui->RecipePanel.SetActive(false);  // the book closes with its machine
    }
    itempanels::BackToHub(gc_, ui ? ui->CreatPanel.gameObject() : nullptr);
}

void ColaMachine::OnCreatSwitchBtnClick() {
    // During a craft this press only cancels; changing sides takes another press.
    if (gc_.crafting().running()) {
        gc_.crafting().OnCreatCancelBtnClick();
        return;
    }
    gc_.machine().ReturnMachineMaterials();
    creatPage = 1;
    creatSelectedSlot = {-1, 0};
    ClearSelection();
    UIManager* ui = Ui();
    if (!ui) return;
    // Read before either panel changes, since it also decides the redraw and the model below.
    const bool toFree = ui->DefaultCreat.activeSelf();
    ui->DefaultCreat.SetActive(!toFree);
    ui->FreedomCreat.SetActive(toFree);
    if (toFree) {
        // Returning materials can change the pack, so the id list is rebuilt before the redraw
        // reads it.
        BuildCreatSelfParts();
        RefreshMachinePanel();
    } else {
        RefreshDefaultCreatList();
    }
    ShowMachineModel(gc_, !toFree);
}

// ---------------------------------------------------------------- pages and quantity

void ColaMachine::OnCreatPgUpClick() {
    if (gc_.crafting().running()) return;
    if (creatPage > 1) --creatPage;
    if (RecipeSideShown())
        RefreshDefaultCreatList();
    else
        RefreshMachinePanel();
}

void ColaMachine::OnCreatPgDownClick() {
    if (gc_.crafting().running()) return;
    const bool recipeSide = RecipeSideShown();
    const long long entries = recipeSide ? static_cast<long long>(CraftList().size()) : SelfPartCount();
    const int pageSize = recipeSide ? kRecipePageSize : kMaterialPageSize;
    // Turns only when entries lie beyond this page: at 6 a page, page 2 reaches entry 12, so 12
    // entries stop here and 13 go on.
    if (static_cast<long long>(creatPage) * pageSize >= entries) return;
    ++creatPage;
    if (recipeSide)
        RefreshDefaultCreatList();
    else
        RefreshMachinePanel();
}

void ColaMachine::OnCreatSelectedCountInputEdit(std::string_view text) {
    // With nothing selected the typed text is ignored and the field goes back to the old quantity.
    if (const ItemRecord* item = creatSelectedItem())
        creatSelectedCount = TypedQuantity(text, item->Count, creatSelectedCount);
    if (UIManager* ui = Ui())
        ui->CreatSelectedCountInput.Do(
            [this](eng::InputField& input) { input.SetTextWithoutNotify(std::to_string(creatSelectedCount)); });
    Log::Info("选择数量：" + std::to_string(creatSelectedCount));
}

// ---------------------------------------------------------------- moving materials

void ColaMachine::BuildCreatSelfParts() {
    // Keeps ids in pack order rather than pointers, which a change to the pack could invalidate.
    // Until it is rebuilt after such a change, page counts and cells follow the old contents.
    creatSelfParts_.clear();
    for (const ItemRecord& entry : Pack())
        if (IsMaterial(entry.Id)) creatSelfParts_.push_back(entry.Id);
}

// Puts in as many single pieces as there are free slots and returns that number, 0 when the
// machine is full. The pack is left alone: the caller must take out exactly the returned number,
// or pieces would be doubled or lost.
int ColaMachine::PutIntoMachine(const ItemRecord& item, int count) {
    auto& machine = Machine();
    int added = 0;
    if (static_cast<int>(machine.size()) >= kMachineSlots) {
        if (UIManager* ui = Ui()) ui->ShowTips("物品制作栏已满！");
    } else {
        // One piece takes one slot, so 5 asked for with 2 slots free adds 2 entries, each with a
        // Count of 1.
        added = std::clamp(count, 0, kMachineSlots - static_cast<int>(machine.size()));
        ItemRecord piece = item.Clone();
        piece.Count = 1;
        machine.insert(machine.end(), static_cast<size_t>(added), piece);
    }
    Log::Info("制造物品材料增加：" + item.Name + " | " + std::to_string(added));
    return added;
}

// Gives the pieces to the pack and rebuilds the id list, but leaves the machine entry for
// RemoveMachinePart to erase.
void ColaMachine::MachinePartToBackpack(const ItemRecord& item, int count) {
    ItemRecord copy = item.Clone();
    gc_.backpack().AddToBackpack(copy, count, true);
    BuildCreatSelfParts();
}

// Drops one entry of this id; count goes only to the log. This matches the pieces made by
// PutIntoMachine: their Count of 1 also limits the selected quantity to 1, so one piece returns to
// the pack for one entry erased.
void ColaMachine::RemoveMachinePart(const ItemRecord& item, int count) {
    if (ItemRecord* entry = ItemList::Find(Machine(), item.Id)) entry->Count = 0;
    CleanMachineParts();
    Log::Info("材料移除：" + item.Name + " | " + std::to_string(count));
}

// Erases entries whose Count is exactly 0, so setting that first is how an entry is marked for
// removal. Pointers into the machine list may dangle afterwards.
void ColaMachine::CleanMachineParts() {
    auto& machine = Machine();
    machine.erase(std::remove_if(machine.begin(), machine.end(), [](const ItemRecord& e) { return e.Count == 0; }),
                  machine.end());
}

void ColaMachine::SaveBoth() {
    // A move changes both lists, so they are saved together; with only one saved, a piece could be
    // in both or in neither after loading.
    if (SaveLoadManager* save = SaveLoadManager::Instance()) {
        save->SavePackageItems();
        save->SaveCreatItemParts();
    }
}

void ColaMachine::OnCreatPutInBtnClick() {
    if (gc_.crafting().running() || from_ != From::Material) return;
    const ItemRecord* entry = creatSelectedItem();
    if (!entry) return;
    const ItemRecord item = *entry;  // the removal below may drop the entry
    const int added = PutIntoMachine(item, creatSelectedCount);
    if (added > 0) {
        // Asked for 5 with 2 slots free, 2 go in and 3 stay as the quantity, which the redraw then
        // clamps to the stack that is left.
        creatSelectedCount -= added;
        const int remaining = gc_.backpack().RemoveFromBackpack(item, added, false);
        // Rebuilt before the page check below, which counts the materials left.
        BuildCreatSelfParts();
        // An entry that is used up or gone ends the selection, which would otherwise hold on to
        // its id.
        if (remaining == 0 || !creatSelectedItem()) ClearSelection();
    }
    // Steps back when the current page has just run empty: at 6 a page, page 3 starts after entry
    // 12, so with 12 materials left page 2 is shown.
    if (creatPage > 1 && static_cast<long long>(kMaterialPageSize) * (creatPage - 1) >= SelfPartCount()) --creatPage;
    RefreshMachinePanel();
    SaveBoth();
}

void ColaMachine::OnCreatPutOutBtnClick() {
    if (gc_.crafting().running() || from_ != From::Machine) return;
    const ItemRecord* entry = creatSelectedItem();
    if (!entry) return;
    // A copy, because RemoveMachinePart erases the entry and still reads the item's name for its
    // log line.
    const ItemRecord item = *entry;
    MachinePartToBackpack(item, creatSelectedCount);
    RemoveMachinePart(item, creatSelectedCount);
    ClearSelection();
    RefreshMachinePanel();
    SaveBoth();
}

void ColaMachine::OnCreatFreedomSortBtnClick() {
    if (gc_.crafting().running()) return;
    gc_.backpack().SortItems();
    // The id list follows the pack's order, so sorting the pack means building it again.
    BuildCreatSelfParts();
    ClearSelection();
    RefreshMachinePanel();
    Log::Info("材料整理");
}

// ---------------------------------------------------------------- redraws

void ColaMachine::ShowHighlight(UIManager& ui) {
    // A recipe or material is highlighted only on the page where it was picked. Turning the page
    // keeps the selection, so the highlight goes out and comes back with that page; machine slots,
    // marked -1, keep it on every page.
    if (eng::GameObject* highlight = ui.selectedCreatItemBG.get())
        highlight->SetActive(creatSelectedItem() && (creatSelectedSlot[0] == -1 || creatSelectedSlot[0] == creatPage));
}

void ColaMachine::ShowPageTexts(UIManager& ui, int entries, int pageSize) {
    ui.CreatCurPageIndex.SetText(std::to_string(creatPage));
    ui.CreatAllPageCount.SetText(std::to_string(PageCount(entries, pageSize)));
}

void ColaMachine::ShowCoins(UIManager& ui) {
    if (const CharacterInfo* c = GameData::Get().CurrentCharacter()) ui.CreatCoinCountValue.SetText(std::to_string(c->Coins));
}

void ColaMachine::RefreshDefaultCreatList() {
    UIManager* ui = Ui();
    if (!ui) return;
    ShowHighlight(*ui);
    const int entries = static_cast<int>(CraftList().size());
    ShowPageTexts(*ui, entries, kRecipePageSize);
    eng::Transform* list = ui->CreatDefaultItemList.get();
    for (int slot = 0; slot < kRecipePageSize; ++slot) {
        eng::GameObject* cell = ItemCells::CellOf(list, slot);
        if (!cell) continue;
        const long long index = slot + static_cast<long long>(kRecipePageSize) * (creatPage - 1);
        // Cells past the last entry are drawn empty rather than skipped, which clears what an
        // earlier page left in them.
        const ItemRecord* entry = index < entries ? &CraftList()[static_cast<size_t>(index)] : nullptr;
        eng::GameObject* icon = uichild::Find(cell, "ItemImage");
        if (icon) {
            icon->SetActive(entry != nullptr);
            ui->SetItemSprite(icon->GetComponent<eng::Image>(), entry ? entry->IconId : 0);
        }
        uichild::SetText(cell, "Name", entry ? SlotName(entry->Name) : "空无一物");
    }
    RefreshCreatDetail();
    // Has to follow RefreshCreatDetail, which sets these two buttons as well.
    ui->CreatPutInBtn.SetActive(false);
    ui->CreatPutOutBtn.SetActive(false);
    ui->CreatDefaultItemBtn.SetActive(true);
    ShowCoins(*ui);
}

void ColaMachine::RefreshMachinePanel() {
    UIManager* ui = Ui();
    if (!ui) return;
    ShowHighlight(*ui);
    eng::Transform* slots = ui->CreatItemPartsList.get();
    for (int slot = 0; slot < kMachineSlots; ++slot) {
        eng::GameObject* cell = ItemCells::CellOf(slots, slot);
        // Machine entries fill the slots in list order and are never paged; slots beyond the list
        // get null.
        const ItemRecord* entry = slot < static_cast<int>(Machine().size()) ? &Machine()[static_cast<size_t>(slot)] : nullptr;
        ItemCells::ShowCell(*ui, cell, entry);
        // A machine entry is one piece: no count, no endless sign.
        uichild::SetActive(cell, "Count", false);
        uichild::SetActive(cell, "EndlessImage", false);
    }
    ShowPageTexts(*ui, SelfPartCount(), kMaterialPageSize);
    eng::Transform* list = ui->CreatSelfPartsList.get();
    for (int slot = 0; slot < kMaterialPageSize; ++slot) {
        const long long index = slot + static_cast<long long>(kMaterialPageSize) * (creatPage - 1);
        ItemCells::ShowCell(*ui, ItemCells::CellOf(list, slot),
                            index < SelfPartCount() ? SelfPart(static_cast<int>(index)) : nullptr);
    }
    RefreshCreatDetail();
    ui->CreatDefaultItemBtn.SetActive(false);
    ShowCoins(*ui);
}

void ColaMachine::RefreshCreatDetail() {
    UIManager* ui = Ui();
    if (!ui) return;
    const ItemRecord* item = creatSelectedItem();
    if (item) {
        ui->SetItemSprite(ui->CreatSelectedImage.get(), item->IconId);
        ui->CreatSelectedName.SetText(item->Name);
        ui->CreatDetailItemCount.SetActive(false);
        ui->CreatSelectedItemDes.SetText(RecipeSideShown() ? RecipeDetailText(*item, Crafting::creatCoinCost, Pack())
                                                           : item->Description);
    } else if (ui->CreatItemDetail.activeSelf()) {
        ui->OnCreatDetailCloseBtnClick();
    }
    // Runs on each redraw because the stack may have shrunk: after 5 of 9 go into the machine the
    // quantity is 0 and becomes 1. With nothing selected it returns to 1.
    creatSelectedCount = item ? ClampQuantity(creatSelectedCount, item->Count) : 1;
    ui->CreatSelectedCountInput.Do(
        [this](eng::InputField& input) { input.SetTextWithoutNotify(std::to_string(creatSelectedCount)); });
    Log::Info("选择数量：" + std::to_string(creatSelectedCount));
    // The buttons share the detail's corner: put in and take out belong to the free side only.
    const bool machineSlot = creatSelectedSlot[0] < 0;
    const bool freeSide = !RecipeSideShown();
    ui->CreatPutInBtn.SetActive(freeSide && !machineSlot);
    ui->CreatPutOutBtn.SetActive(freeSide && machineSlot);
    if (item) itempanels::ShowColaTags(ui->CreatDetailItemTags.gameObject(), item);
}
