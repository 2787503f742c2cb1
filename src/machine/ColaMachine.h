#pragma once
// The cola machine panel ("CreatPanel"): the recipe side (the craft list, nine
// a page, made for coins and materials) and the free side (nine machine slots
// filled from the backpack's materials, ten candidates a page), the shared
// detail with its quantity, and moving materials in and out of the machine.
//
// The selection is the list it came from and the entry's id, found again after
// every change; the material candidates are backpack ids, found again in the
// backpack when drawn or picked. No pointer into a list is ever kept. While a
// making run is going (Crafting::running) put in, put out, sort, switch and
// paging do nothing; closing the panel, or a switch, cancels the run first.
#include <array>
#include <string>
#include <string_view>
#include <vector>

class GameControl;
class UIManager;
struct ItemRecord;

class ColaMachine {
public:
    static constexpr int kRecipePageSize = 9;      // creatDefaultItemCount
    static constexpr int kMachineSlots = 9;        // creatFreedomItemCount
    static constexpr int kMaterialPageSize = 10;   // creatSelfItemCount
    static constexpr int kMaxQuantity = 999;

    enum class From { None, Recipe, Material, Machine };

    explicit ColaMachine(GameControl& gc) : gc_(gc) {}

    void OnCreatBtnClick();
    void OnCreatCloseBtnClick();
    void OnCreatSwitchBtnClick();
    void OnCreatDefaultItemClick(int slot);
    void OnCreatSelfPartsClick(int slot);
    void OnCreatItemPartsClick(int slot);
    void OnCreatPgUpClick();
    void OnCreatPgDownClick();
    void OnCreatSelectedCountInputEdit(std::string_view text);
    void OnCreatPutInBtnClick();
    void OnCreatPutOutBtnClick();
    void OnCreatFreedomSortBtnClick();
    void OnCreatSelectedImageClick();

    void RefreshDefaultCreatList();
    void RefreshMachinePanel();
    void RefreshCreatDetail();
    void BuildCreatSelfParts();
    // Adds up to count single-piece copies to the machine; returns the pieces added.
    int PutIntoMachine(const ItemRecord& item, int count);
    void MachinePartToBackpack(const ItemRecord& item, int count);
    // Empties the first machine entry with the item's id, whatever the count.
    void RemoveMachinePart(const ItemRecord& item, int count);
    // Drops entries of count 0 from the machine, keeping the order.
    static void CleanMachineParts();

    // The selected entry as it is now in its list, or none.
    ItemRecord* creatSelectedItem() const;
    From selectedFrom() const { return from_; }
    void ClearSelection();
    // The material candidate at that index, as it is now in the backpack, or none.
    ItemRecord* SelfPart(int index) const;
    int SelfPartCount() const { return static_cast<int>(creatSelfParts_.size()); }
    bool RecipeSideShown() const;

    int creatSelectedCount = 1;
    // [0]: the page of the selection, -1 for a machine slot; [1]: its slot.
    std::array<int, 2> creatSelectedSlot{1, 0};
    int creatPage = 1;

    // ---- the rules, free of the screen ----
    static int PageCount(int entries, int pageSize);
    // A typed quantity: empty gives 1; digits only (a number too large
    // saturates), anything else keeps the quantity as it was; then at least 1,
    // at most the stack when it is counted (0 or above) and at most 999.
    static int TypedQuantity(std::string_view text, int stack, int current);
    // The detail's clamp: a stack of 0 gives 1; otherwise at least 1, at most a
    // positive stack and at most 999.
    static int ClampQuantity(int count, int stack);
    // A recipe slot's name: every "可乐" removed when it is longer than four characters.
    static std::string SlotName(std::string_view shortName);
    // The recipe side's detail text: the coins a piece, each material's
    // pieces owned against those needed for one, then the description.
    static std::string RecipeDetailText(const ItemRecord& item, int coinCost, const std::vector<ItemRecord>& pack);
    // Materials are ingredients, letters and powders.
    static bool IsMaterial(int id);

private:
    void Select(From from, int slot);
    void ShowDetailPanel(UIManager& ui);
    void ShowHighlight(UIManager& ui);
    void ShowPageTexts(UIManager& ui, int entries, int pageSize);
    void ShowCoins(UIManager& ui);
    void SaveBoth();

    GameControl& gc_;
    From from_ = From::None;
    int selectedId_ = 0;
    std::vector<int> creatSelfParts_;  // backpack ids, in backpack order
};
