// The store through its buttons: a cell chosen and one piece bought, a typed
// quantity asked for and confirmed, too few coins, and the shopkeeper's lines.
#include "data/ItemList.h"
#include "economy/Store.h"
#include "support/GameFixture.h"
#include "ui/ChildParts.h"

namespace {

// Purchases are checked twice, in the running game's data and in the save file, because a change
// that stayed in memory would be lost on the next start.
class StoreTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
    }
    // A reference to the live backpack, so it follows each purchase. A test that needs the earlier
    // contents has to copy it.
    static std::vector<ItemRecord>& Pack() { return GameData::Get().PackageItems; }
    static int CountOf(int id) {
        const ItemRecord* item = ItemList::Find(Pack(), id);
        return item ? item->Count : 0;
    }
    // Entries are stored as id, then count. A missing list, an unknown id and an entry without a
    // count all give 0, and the search stops at the first entry with the id.
    static int CountOnDisk(int id) {
        auto lists = FileOnDisk().Get<eng::IntArrayList>("PackageItems");
        if (!lists) return 0;
        for (const auto& entry : *lists)
            if (!entry.empty() && entry[0] == id) return entry.size() > 1 ? entry[1] : 0;
        return 0;
    }
    // Returns -1 when the save has no player row or no coin value, so a real balance of 0 can
    // still be told apart.
    static int CoinsOnDisk() {
        auto players = FileOnDisk().Get<eng::IntArrayList>("PlayerData");
        return players && !players->empty() && (*players)[0].size() > 1 ? (*players)[0][1] : -1;
    }
    Store& store() { return gc().store(); }
    // Refers to the live store list. Tests copy the entry when they need its price or name as it
    // was before a purchase.
    const ItemRecord& Entry(int index) { return GameData::Get().StoreItems.at(static_cast<size_t>(index)); }

    void OpenStore() {
        ASSERT_TRUE(Click("StoreBtn"));
        ASSERT_TRUE(Active("StorePanel"));
    }
    // The path of a store cell from its canvas, as a click names it.
    std::string CellPath(int slot) {
        // Starts with the slot number and puts the name of each parent in front while climbing to
        // the root. A list named List under Canvas would give "List/2" and then "Canvas/List/2"
        // for slot 2.
        std::string path = std::to_string(slot);
        for (const eng::Transform* t = ui().StoreItemList.get(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
        return path;
    }
    void ChooseCell(int slot) {
        ASSERT_TRUE(Click(CellPath(slot)));
        ASSERT_NE(store().selectedStoreItem(), nullptr);
    }
};

TEST_F(StoreTest, AChosenCellIsBoughtForItsPriceIntoTheBackpackAndOntoTheDisk) {
    OpenStore();
    EXPECT_FALSE(Active("DefaultPanel"));
    EXPECT_EQ(TextOf(ui().StoreCurPageIndex), "1");
    EXPECT_EQ(TextOf(ui().StoreAllPageCount), std::to_string(Store::PageCount(static_cast<int>(GameData::Get().StoreItems.size()))));
    const ItemRecord entry = Entry(1);
    // Five coins more than the price, so the 5 left over proves that the price was taken exactly
    // once.
    character().Coins = entry.Price + 5;
    ChooseCell(1);
    EXPECT_TRUE(Active("StoreItemDetail"));
    EXPECT_EQ(TextOf(ui().StoreSelectedName), entry.Name);
    EXPECT_EQ(TextOf(ui().PriceText), "x " + std::to_string(entry.Price));
    EXPECT_EQ(TextOf(ui().StoreLimitedCount), "存货：无限");
    // The backpack may already hold this item, so the purchase is measured as a difference.
    const int before = CountOf(entry.Id);

    // With the quantity left alone, one piece is bought straight away. A larger quantity is asked
    // about first, as the next test shows.
    ASSERT_TRUE(Click("BuyBtn"));
    EXPECT_EQ(TipsText(), "购买成功！");
    EXPECT_EQ(character().Coins, 5);
    EXPECT_EQ(CoinsOnDisk(), 5);
    EXPECT_EQ(CountOf(entry.Id), before + 1);
    EXPECT_EQ(CountOnDisk(entry.Id), before + 1);
    EXPECT_EQ(TextOf(ui().StoreCoinCountValue), "5");
    // -1 stands for unlimited stock, the same state the detail showed as "无限" above.
    EXPECT_EQ(Entry(1).Count, -1) << "a purchase leaves the stock as it was";
}

TEST_F(StoreTest, ATypedQuantityIsAskedForAndBoughtOnConfirm) {
    OpenStore();
    const ItemRecord entry = Entry(0);
    // Exactly enough for three, so the balance ends at 0 and any charge other than three times the
    // price would show.
    character().Coins = entry.Price * 3;
    ChooseCell(0);
    ASSERT_TRUE(eng::UiDriver::EndEdit("StoreSelectedCountInput", "3"));
    Run(0.3f);
    EXPECT_EQ(store().buyCount, 3);
    ASSERT_TRUE(Click("BuyBtn"));
    EXPECT_NE(TipsText().find("共 3 个吗？"), std::string::npos) << TipsText();
    EXPECT_EQ(character().Coins, entry.Price * 3) << "nothing is paid before the answer";
    ASSERT_TRUE(Click("ConfirmBtn"));
    EXPECT_EQ(TipsText(), "购买成功！");
    EXPECT_EQ(character().Coins, 0);
    // The count on disk must equal the one in memory, whatever the backpack held before.
    EXPECT_EQ(CountOnDisk(entry.Id), CountOf(entry.Id));
    EXPECT_GE(CountOf(entry.Id), 3);
}

TEST_F(StoreTest, TooFewCoinsBuyNothing) {
    OpenStore();
    const ItemRecord entry = Entry(0);
    // One coin short, the closest case that still has to be refused.
    character().Coins = entry.Price - 1;
    // A copy, not a reference, so it keeps the size from before the attempt.
    const auto pack = Pack();
    ChooseCell(0);
    ASSERT_TRUE(Click("BuyBtn"));
    EXPECT_EQ(TipsText(), "金币不足！");
    EXPECT_EQ(character().Coins, entry.Price - 1);
    EXPECT_EQ(Pack().size(), pack.size());
    EXPECT_EQ(CountOf(entry.Id), 0);
}

TEST_F(StoreTest, TextThatIsNotANumberLeavesTheQuantityAndTheFieldShowsItAgain) {
    OpenStore();
    ChooseCell(0);
    // A valid 12 goes in first, so the refused text has a value to fall back on that differs from
    // a single piece.
    ASSERT_TRUE(eng::UiDriver::EndEdit("StoreSelectedCountInput", "12"));
    ASSERT_TRUE(eng::UiDriver::EndEdit("StoreSelectedCountInput", "12a"));
    Run(0.1f);
    EXPECT_EQ(store().buyCount, 12);
    // The field is rewritten from the kept quantity, so the player doesn't go on seeing "12a"
    // while 12 would be bought.
    EXPECT_EQ(ui().StoreSelectedCountInput.get()->text(), "12");
}

TEST_F(StoreTest, ASoldOutEntryCannotBeBought) {
    OpenStore();
    // 0 means none left, unlike -1 for unlimited. It is set after the store opened but before the
    // cell is chosen, so the detail has to read the stock at the moment of choosing.
    GameData::Get().StoreItems[0].Count = 0;
    // Plenty of coins, so a lack of money can't be the reason nothing is bought.
    character().Coins = 100000;
    ChooseCell(0);
    EXPECT_EQ(TextOf(ui().StoreLimitedCount), "库存：0");
    ASSERT_TRUE(Click("BuyBtn"));
    EXPECT_EQ(character().Coins, 100000);
    EXPECT_EQ(CountOf(Entry(0).Id), 0);
}

TEST_F(StoreTest, AnEmptyCellShowsNothingChosenAndClosesTheDetail) {
    // A page has nine cells, so ten entries fill the first page and put entry 9 alone in slot 0 of
    // the second. Slots 1 to 8 there are empty.
    GameData::Get().StoreItems.resize(10);
    OpenStore();
    ASSERT_TRUE(Click("StorePgDownBtn"));
    EXPECT_EQ(TextOf(ui().StoreCurPageIndex), "2");
    ASSERT_TRUE(Click("StorePgDownBtn"));
    EXPECT_EQ(store().storePage, 2) << "no third page";
    eng::GameObject* list = ui().StoreItemList.gameObject();
    EXPECT_EQ(uichild::Part<eng::Text>(list, "0/Name")->plainText(), Entry(9).Name);
    for (int slot = 1; slot < 9; ++slot)
        EXPECT_EQ(uichild::Part<eng::Text>(list, std::to_string(slot) + "/Name")->plainText(), "空无一物") << slot;
    // A filled cell is chosen first, so there is an open detail and a selection for the empty cell
    // to clear. Slot 3 of the second page would be entry 12, past the ten that exist.
    ChooseCell(0);
    ui().OnStoreItemClick(3);  // as the list raises it: the open detail covers the cells
    Run(0.4f);
    EXPECT_EQ(store().selectedStoreItem(), nullptr);
    EXPECT_FALSE(Active("StoreItemDetail"));
}

TEST_F(StoreTest, TheFishGreetsByTheClockAndFallsSilentAfterTenSeconds) {
    // The clock is set before the store opens, because the greeting is picked by the hour at that
    // moment.
    SetLocalNow(eng::DateTime(2024, 5, 20, 23, 0, 0));
    OpenStore();
    const std::string line = TextOf(ui().StoreDialog);
    bool closed = false;
    // The line is drawn at random from the set for closed hours, so any member of it is accepted.
    for (const char* l : Store::LinesOf(Store::Lines::Closed)) closed = closed || line == l;
    EXPECT_TRUE(closed) << line;
    Run(6.5f);
    EXPECT_EQ(TextOf(ui().StoreDialog), "。。。");
    // -1 marks that no line is running, so the next talk starts anew instead of carrying on.
    EXPECT_EQ(store().fishLineIndex, -1);
    Run(4);
    // The check is on the text's parent, since the whole bubble is hidden and not just its words.
    EXPECT_FALSE(ui().StoreDialog.get()->gameObject().transform().parent()->gameObject().activeSelf());
}

TEST_F(StoreTest, OneLineIndexWalksEverySetAndStartsAfreshPastItsEnd) {
    OpenStore();
    store().fishLineIndex = 1;
    store().FishSpeakRandom(Store::Lines::Praise);
    EXPECT_EQ(TextOf(ui().StoreDialog), Store::LinesOf(Store::Lines::Praise)[1]);
    store().FishSpeakRandom(Store::Lines::Thanks);
    EXPECT_EQ(TextOf(ui().StoreDialog), Store::LinesOf(Store::Lines::Thanks)[2]);
    EXPECT_EQ(store().fishLineIndex, 3);
    store().FishSpeakRandom(Store::Lines::Thanks);  // 3 is past the end: a new random start
    EXPECT_GE(store().fishLineIndex, 1);
    EXPECT_LE(store().fishLineIndex, 3);
}

TEST_F(StoreTest, TheDetailTagsReadTheColaDigits) {
    // The two items are opposites in all four tags, so each tag is seen both shown and hidden. A
    // text is compared only where its tag is expected.
    struct Case {
        int id;
        bool selfMade, level, sugar, blue;
        const char* levelText;
        const char* sugarText;
    } cases[] = {
        {1201121, false, true, false, true, "顶级", ""},
        {1000000, true, false, true, false, "", "无糖"},
    };
    auto& list = GameData::Get().StoreItems;
    list.clear();
    // The list is replaced before the store opens, so slots 0 and 1 are these two items, each with
    // unlimited stock.
    for (const Case& c : cases) list.push_back(ItemRecord::CreateItem(c.id, -1));
    OpenStore();
    eng::GameObject* tags = ui().StoreDetailItemTags.gameObject();
    for (int i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        // The second item is chosen while the first one's detail is open, on the same tag objects.
        // Tags left over from the first item would therefore fail the checks.
        ui().OnStoreItemClick(i);
        Run(0.4f);
        EXPECT_EQ(uichild::Find(tags, "SelfMadeTag")->activeSelf(), c.selfMade) << c.id;
        EXPECT_EQ(uichild::Find(tags, "LevelTag")->activeSelf(), c.level) << c.id;
        EXPECT_EQ(uichild::Find(tags, "SugarTag")->activeSelf(), c.sugar) << c.id;
        EXPECT_EQ(uichild::Find(tags, "BuleColorTag")->activeSelf(), c.blue) << c.id;
        if (c.level) { EXPECT_EQ(uichild::Part<eng::Text>(tags, "LevelTag/Text")->plainText(), c.levelText); }
        if (c.sugar) { EXPECT_EQ(uichild::Part<eng::Text>(tags, "SugarTag/Text")->plainText(), c.sugarText); }
    }
}

}  // namespace
