#pragma once
// The backpack panel ("PackagePanel"): the backpack twenty cells a page, the
// five carried cells, the character's coins, growth, energy and hearts, and the
// item detail with its use, take, put-back and drop buttons.
//
// The selection is the list it came from and the item's id, looked up again
// after every change: a list may grow or shrink under it (a drunk cola adds ring
// pulls before its own piece goes), so no pointer into a list is ever kept.
#include <array>
#include <string_view>

class GameControl;
class UIManager;
struct ItemRecord;

class BackpackPanel {
public:
    static constexpr int kPageSize = 20;
    static constexpr int kMaxQuantity = 999;

    enum class From { None, Backpack, Carried };

    explicit BackpackPanel(GameControl& gc) : gc_(gc) {}

    void Open();
    void Close();
    void SelectBackpackSlot(int slot);
    void SelectCarriedSlot(int slot);
    void NextPage();
    void PrevPage();
    void TypeQuantity(std::string_view text);
    void SelectMax();
    void UseSelected();
    void TakeSelected();
    void PutBackSelected();
    void DropSelected();
    void Sort();
    // The turning picture of the selected item.
    void OpenPreview();

    void RefreshBackpackPanel();
    void RefreshItemDetail();
    // After a backpack removal: one page back when the page shown is past the end.
    void FixPage();

    // The selected entry as it is now in its list, or none.
    ItemRecord* selectedItem() const;
    void ClearSelection();

    int selectedCount = 1;
    bool selectAll = false;
    int backpackPage = 1;
    // [0]: the page of the selection, -1 for the carried list; [1]: its cell.
    std::array<int, 2> selectedSlot{1, 0};

    // ---- the rules, free of the screen ----
    // The typed quantity: not a number gives 1, a number past the int range
    // saturates; then at least 1, at most the stack (unless unlimited, -1) and at most 999.
    static int TypedQuantity(std::string_view text, int stack);
    // A detail's quantity kept within 1, the stack (when positive) and 999 (unless all is chosen).
    static int ClampQuantity(int count, int stack, bool all);
    // After a backpack removal: one page back when the page shown is past the end.
    static int FixedPage(int page, int entries);
    static int PageCount(int entries);
    // The detail's tags of a cola: made at home, its grade and sugar words
    // (empty: the tag is hidden), blue.
    struct ColaTags {
        bool selfMade = false;
        std::string_view grade, sugar;
        bool blue = false;
        bool operator==(const ColaTags&) const = default;
    };
    static ColaTags TagsOf(int colaId);

    // The confirm actions of the replace and drop questions.
    void ReplaceCarriedCola(int carriedId);
    void ConfirmDrop();

private:
    void Select(From from, int page, int slot);
    void RemoveSelected(int count, bool zeroUnlimited);
    void AfterListChange();
    void ShowDetail(UIManager& ui);
    void ShowTags(UIManager& ui, const ItemRecord* item);
    void ShowQuantity(UIManager& ui);

    GameControl& gc_;
    From from_ = From::None;
    int selectedId_ = 0;
};
