#pragma once
// The store ("StorePanel"): the store list nine cells a page, the detail of the
// chosen entry with its quantity field, buying into the backpack for coins, and
// the shopkeeper fish that comments on it all with lines that follow the local
// clock.
//
// The selection is kept as the entry's id and looked up again whenever it is
// read: the store list may change under it (stock added), so no pointer into
// the list is ever kept. The fish's delayed lines run on the controller by name
// ("FishSpeakDefault", "FishStopSpeak"), in game time.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class GameControl;
class UIManager;
struct ItemRecord;

class Store {
public:
    static constexpr int kPageSize = 9;
    static constexpr int kMaxQuantity = 999;

    // The shopkeeper's line sets.
    enum class Lines { Greeting, Praise, Poor, Browse, Thanks, NoMoney, NoPeek, More, Closed, Sleep };

    explicit Store(GameControl& gc) : gc_(gc) {}

    // ---- the panel manager's store events ----
    void Open();
    void Close();
    void PrevPage();
    void NextPage();
    void SelectSlot(int slot);
    void CloseDetail();
    void TypeQuantity(std::string_view text);
    // One piece is bought at once; more are asked for first.
    void Buy();
    void PeekSelectedImage();

    void RefreshStorePage();
    void ShowStoreItemDetail();
    // Pays price x count; false, with nothing paid, when the coins do not reach it.
    bool PayForItems(const ItemRecord& item, int count);
    void BuyStoreItem(int count);
    // Adds stock to the store list, merging by id; -1 stays unlimited.
    void AddToStoreStock(const ItemRecord& item, int count);

    // The chosen entry as it is now in the store list, or none.
    ItemRecord* selectedStoreItem() const;

    int storePage = 1;
    std::array<int, 2> storeSelection{1, 0};  // page and cell of the last clicked cell
    int buyCount = 1;
    int fishLineIndex = -1;  // the next line of the set being said; -1 after the default line

    // ---- the fish ----
    void FishSpeakRandom(Lines set);
    void FishSpeak(const std::string& line);
    void FishSpeakDefault();
    void FishStopSpeak();

    // ---- the rules, free of the screen ----
    // The set said at a local hour: closed lines from 22:00, sleep lines before 8:00.
    static Lines LinesAt(Lines wanted, int hour);
    static std::span<const char* const> LinesOf(Lines set);
    // A typed quantity: empty gives 1; digits only, else none (the quantity stays as it was);
    // a number past the int range saturates; then at least 1, at most a limited stock and 999.
    static std::optional<int> TypedQuantity(std::string_view text, int stock);
    // The detail's quantity kept within 1, a positive stock and 999; 1 for a stock of 0.
    static int ClampQuantity(int count, int stock);
    // price x count, or none when it passes the coin range (never wrapped).
    static std::optional<int> TotalPrice(int price, int count);
    static int PageCount(int entries);

private:
    void ShowDetailTags(UIManager& ui, const ItemRecord* item);
    void ShowQuantity(UIManager& ui);

    GameControl& gc_;
    int selectedId_ = 0;  // 0: nothing chosen
};
