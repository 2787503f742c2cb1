// The backpack from a new game, through its buttons: the start pack opened,
// a cola carried and put back, a growth item used, an item dropped, the lists
// sorted, and all of it still there after a restart; the daily pack with and
// without its asset; the one-cola replace box and the carry limit.
#include <filesystem>

#include "economy/BackpackPanel.h"
#include "economy/ItemPreview.h"
#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"
#include "support/GameFixture.h"
#include "support/TempAssets.h"

namespace {

constexpr int kStartPack = 4000001;
constexpr int kDailyPack = 4000003;
constexpr int kCoolCola = 1101000;
constexpr int kSugar = 3000001;

// Plays the backpack through its buttons. The static accessors return references to the live
// lists, so a test can set them up directly and see each change without fetching them again.
class BackpackTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
    }
    static std::vector<ItemRecord>& Pack() { return GameData::Get().PackageItems; }
    static std::vector<ItemRecord>& Carried() { return GameData::Get().SelfItems; }
    // Looks at the first entry with the id and gives 0 when there is none, so "used up" and "never
    // owned" read the same.
    static int CountOf(const std::vector<ItemRecord>& list, int id) {
        for (const auto& i : list)
            if (i.Id == id) return i.Count;
        return 0;
    }
    // Gives the position in the whole list and not on a page, or -1 when the item is absent.
    static int IndexOf(int id) {
        for (size_t i = 0; i < Pack().size(); ++i)
            if (Pack()[i].Id == id) return static_cast<int>(i);
        return -1;
    }
    BackpackPanel& panel() { return gc().backpackPanel(); }

    void OpenBackpack() {
        ASSERT_TRUE(Click("PackageBtn"));
        // The tip may or may not be up when the backpack opens, so it is closed only when it is
        // there.
        if (Active("FirstPackageTipsBtn")) { ASSERT_TRUE(Click("FirstPackageTipsBtn", 0.1f)); }
    }
    // The detail covers the lists: a player closes it before picking another cell.
    void ClickCellOf(const std::string& list, int slot) {
        if (Active("PackageItemDetail")) { ASSERT_TRUE(Click("SelectDetailCloseBtn")); }
        ASSERT_TRUE(Click(list + "/" + std::to_string(slot)));
    }
    // Cells are named by their number alone, so the full path is needed to tell the backpack's
    // cells from the carried ones.
    void ClickCell(int slot) { ClickCellOf("HubCanvas/MainUI/PackagePanel/Default/PackageImage/PackageContent", slot); }
    void ClickCarried(int slot) { ClickCellOf("HubCanvas/MainUI/PackagePanel/Default/SelfItemList", slot); }
    // The list index is used as the cell number, so this works only for items on the first page.
    // The last check catches a click that landed on another item.
    void SelectInBackpack(int id) {
        const int index = IndexOf(id);
        ASSERT_GE(index, 0) << id;
        ClickCell(index);
        ASSERT_NE(panel().selectedItem(), nullptr);
        ASSERT_EQ(panel().selectedItem()->Id, id);
    }
    // Uses the selected item and waits for a pack's asset to arrive.
    void UseAndSettle() {
        ASSERT_TRUE(Click("UseItemBtn"));
        // Loading a pack blocks touch. The wait ends when touch is free again or a message is up,
        // because a message box may itself keep touch blocked.
        ASSERT_TRUE(RunUntil([] { return !UIManager::IsTouchBlocked() || !TipsText().empty(); }, 3));
    }
    void CloseTips() {
        if (Active("ConfirmBtn")) { ASSERT_TRUE(Click("ConfirmBtn")); }
    }
};

TEST_F(BackpackTest, ANewPlayerOpensTheStartPackCarriesAColaAndKeepsItAllAfterARestart) {
    ASSERT_EQ(CountOf(Pack(), kStartPack), 1);
    OpenBackpack();
    EXPECT_FALSE(Active("DefaultPanel"));
    EXPECT_TRUE(Active("PackagePanel"));
    EXPECT_EQ(TextOf(ui().PackageAllItemCount), "总栏位：1");
    EXPECT_EQ(TextOf(ui().PackageAllPageCount), "1");
    EXPECT_EQ(TextOf(ui().SelfItemCount), "0 / 5");

    SelectInBackpack(kStartPack);
    EXPECT_TRUE(Active("PackageItemDetail"));
    EXPECT_EQ(TextOf(ui().SelectedDetailName), "初始礼包");
    EXPECT_EQ(TextOf(ui().SelectedDetailCount), "总数：1");
    UseAndSettle();
    Run(0.5f);
    EXPECT_EQ(CountOf(Pack(), kStartPack), 0) << "the pack goes once its contents are in";
    // The character starts with no coins, so 400 is exactly what the pack paid.
    EXPECT_EQ(character().Coins, 400);
    EXPECT_NE(TipsText().find("400 金币、"), std::string::npos) << TipsText();
    EXPECT_FALSE(Active("PackageItemDetail")) << "the used-up pack closes the detail";
    CloseTips();
    const int colas = CountOf(Pack(), kCoolCola);
    // More than one is needed because two are carried further down.
    ASSERT_GT(colas, 1);

    // Take one cola, then put it back, then take two.
    SelectInBackpack(kCoolCola);
    EXPECT_TRUE(Active("TakeItemBtn"));
    EXPECT_FALSE(Active("PutBackItemBtn"));
    ASSERT_TRUE(Click("TakeItemBtn"));
    EXPECT_EQ(CountOf(Carried(), kCoolCola), 1);
    EXPECT_EQ(TextOf(ui().SelfItemCount), "1 / 5");
    // Energy comes from the carried cola: it is above 0 while one is carried and back at 0 once it
    // is returned.
    EXPECT_GT(character().MaxEnergy, 0);
    ClickCarried(0);
    EXPECT_FALSE(Active("TakeItemBtn"));
    ASSERT_TRUE(Click("PutBackItemBtn"));
    EXPECT_EQ(CountOf(Carried(), kCoolCola), 0);
    EXPECT_EQ(CountOf(Pack(), kCoolCola), colas);
    EXPECT_EQ(character().MaxEnergy, 0);
    SelectInBackpack(kCoolCola);
    ASSERT_TRUE(eng::UiDriver::EndEdit("SelectedItemCountInput", "2"));
    ASSERT_TRUE(Click("TakeItemBtn"));
    EXPECT_EQ(CountOf(Carried(), kCoolCola), 2);

    // Sugar gives growth and is used up.
    const int sugar = CountOf(Pack(), kSugar);
    ASSERT_GT(sugar, 0);
    const int growth = character().Growth;
    SelectInBackpack(kSugar);
    // The 2 typed for the cola no longer applies, so a single piece is used and gives 10 growth.
    ASSERT_TRUE(Click("UseItemBtn"));
    EXPECT_EQ(character().Growth, growth + 10);
    EXPECT_EQ(CountOf(Pack(), kSugar), sugar - 1);

    // Dropping asks first.
    SelectInBackpack(kSugar);
    ASSERT_TRUE(Click("DropItemBtn"));
    EXPECT_NE(TipsText().find("确定丢弃"), std::string::npos) << TipsText();
    // Nothing leaves the backpack while the question is open; the count drops only after the
    // confirm.
    EXPECT_EQ(CountOf(Pack(), kSugar), sugar - 1);
    ASSERT_TRUE(Click("ConfirmBtn"));
    EXPECT_EQ(CountOf(Pack(), kSugar), sugar - 2);

    ASSERT_TRUE(Click("SelectDetailCloseBtn"));
    ASSERT_TRUE(Click("SortBtn"));
    EXPECT_FALSE(Active("PackageItemDetail"));
    EXPECT_TRUE(std::is_sorted(Pack().begin(), Pack().end(), [](auto& a, auto& b) { return a.Id < b.Id; }));
    // This has to be a copy. Pack returns a reference to the live list, which would make the
    // comparison after the restart compare the list with itself.
    const std::vector<ItemRecord> pack = Pack();
    ASSERT_TRUE(Click("PackageCloseBtn"));
    EXPECT_TRUE(Active("DefaultPanel"));

    Restart();
    ASSERT_EQ(Pack().size(), pack.size());
    for (size_t i = 0; i < pack.size(); ++i) {
        EXPECT_EQ(Pack()[i].Id, pack[i].Id);
        EXPECT_EQ(Pack()[i].Count, pack[i].Count);
    }
    EXPECT_EQ(CountOf(Carried(), kCoolCola), 2);
    EXPECT_EQ(character().Coins, 400);
}

TEST_F(BackpackTest, OpeningShowsTheCharactersMoodAsItIsNow) {
    // The value is changed in the data before the panel opens, so the text has to be worked out on
    // opening and not kept from the boot.
    character().Mood = static_cast<int>(Mood::Ill);  // as a virus in a level leaves it
    OpenBackpack();
    EXPECT_EQ(TextOf(ui().MoodText), "（生病）");
}

TEST_F(BackpackTest, TwoDailyPacksPayTheirCoinsAndContentsTwice) {
    gc().backpack().AddToBackpackById(kDailyPack, 3);
    OpenBackpack();
    SelectInBackpack(kDailyPack);
    ASSERT_TRUE(eng::UiDriver::EndEdit("SelectedItemCountInput", "2"));
    UseAndSettle();
    Run(0.5f);
    // Two of the three packs are used at 300 coins each, which makes 600. One pack is left, and
    // the 4 pieces of sugar are 2 from each.
    EXPECT_EQ(character().Coins, 600);
    EXPECT_EQ(CountOf(Pack(), kDailyPack), 1);
    EXPECT_EQ(CountOf(Pack(), kSugar), 4);
    // A search backwards from position 0 can match only at the very start, so the message must
    // begin with the coin total for both packs.
    EXPECT_EQ(TipsText().rfind("获得：600 金币、", 0), 0u) << TipsText();
    // An open message box may hold one block on touch. Taking it off leaves the blocks from using
    // the pack, and those must all have been released.
    EXPECT_EQ(ui().StopTouchCount() - (Active("ConfirmBtn") ? 1 : 0), 0);
}

TEST_F(BackpackTest, ADailyPackWithoutItsAssetIsKeptAndInputIsFree) {
    gc().backpack().AddToBackpackById(kDailyPack, 1);
    OpenBackpack();
    SelectInBackpack(kDailyPack);
    // The empty asset folder stays in place until the end of the test, so the pack's load finds
    // nothing when the item is used.
    testsupport::TempAssets empty;  // the pack's asset is gone
    UseAndSettle();
    Run(0.5f);
    // The pack is removed only after its contents are known, so a failed load costs the player
    // nothing.
    EXPECT_EQ(CountOf(Pack(), kDailyPack), 1);
    EXPECT_EQ(character().Coins, 0);
    EXPECT_EQ(TipsText(), "每日礼包物品出现错误");
    CloseTips();
    EXPECT_FALSE(UIManager::IsTouchBlocked());
}

TEST_F(BackpackTest, AMalformedPackIsKeptAndItsEmptyEntriesAreSkipped) {
    const struct {
        const char* what;
        const char* json;
        // False means the whole pack is refused and kept, for which a single entry without a count
        // is enough. An entry with a zero or negative count is merely left out, and the rest of
        // the pack still opens.
        bool opens;
    } cases[] = {
        {"an entry without its count", R"({"PackName": "变色礼包", "Infos": [{"ItemIndex": 2000301}]})", false},
        {"not a pack at all", R"([1, 2, 3])", false},
        {"entries of no pieces are left out",
         R"({"PackName": "变色礼包", "Infos": [{"ItemIndex": 2000301, "ItemCount": 0},
             {"ItemIndex": 2000302, "ItemCount": -3}, {"ItemIndex": 2000303, "ItemCount": 1}]})",
         true},
    };
    OpenBackpack();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempAssets assets;
        assets.Write("data", "ColorGift", c.json);
        eng::World::Current().assets().Release("ColorGift");  // loaded data stays cached by its key
        Pack() = {ItemRecord::CreateItem(4000002, 1)};
        // The list was replaced directly, so the cells must be drawn again before one of them is
        // clicked.
        panel().RefreshBackpackPanel();
        SelectInBackpack(4000002);
        UseAndSettle();
        Run(0.5f);
        EXPECT_EQ(CountOf(Pack(), 4000002), c.opens ? 0 : 1);
        EXPECT_EQ(TipsText(), c.opens ? "获得：\n蓝色染色剂 1 个。" : "变色礼包物品出现错误");
        // Neither the entry with 0 pieces nor the one with -3 may leave a record in the backpack.
        EXPECT_EQ(CountOf(Pack(), 2000301) + CountOf(Pack(), 2000302), 0);
        CloseTips();
        EXPECT_FALSE(UIManager::IsTouchBlocked());
    }
}

TEST_F(BackpackTest, ASecondColaAsksToReplaceTheCarriedOneAndGivesItsWholeCountBack) {
    constexpr int kOther = 1101010;
    gc().backpack().AddToBackpackById(kCoolCola, 1);
    // The other cola is carried as a stack of 4, with one more piece in the backpack. This shows
    // on the swap whether the whole stack goes back or just one piece.
    gc().backpack().AddToCarriedById(kOther, 4);
    gc().backpack().AddToBackpackById(kOther, 1);
    OpenBackpack();
    SelectInBackpack(kCoolCola);

    ASSERT_TRUE(Click("TakeItemBtn"));
    EXPECT_NE(TipsText().find("是否替换当前携带的可乐"), std::string::npos) << TipsText();
    ASSERT_TRUE(Click("CloseBtn"));
    EXPECT_EQ(CountOf(Carried(), kOther), 4) << "closing the box changes nothing";

    ASSERT_TRUE(Click("TakeItemBtn"));
    ASSERT_TRUE(Click("ConfirmBtn"));
    EXPECT_EQ(CountOf(Carried(), kOther), 0);
    // The 4 returned pieces join the one already there in a single stack of 5.
    EXPECT_EQ(CountOf(Pack(), kOther), 5);
    EXPECT_EQ(CountOf(Carried(), kCoolCola), 1);
    EXPECT_EQ(CountOf(Pack(), kCoolCola), 0);
}

TEST_F(BackpackTest, ASixthKindIsRefusedAndStaysInTheBackpack) {
    // Five different ids use up the whole carry limit, so the next kind has no place left.
    for (int id : {2000101, 2000110, 2000111, 2000115, 2000102}) gc().backpack().AddToCarriedById(id, 1);
    gc().backpack().AddToBackpackById(2000103, 2);
    OpenBackpack();
    SelectInBackpack(2000103);
    ASSERT_TRUE(Click("TakeItemBtn"));
    EXPECT_EQ(TipsText(), "携带物品已达上限！");
    // A refused take must not remove anything: both pieces stay and the carried list keeps its
    // five entries.
    EXPECT_EQ(CountOf(Pack(), 2000103), 2);
    EXPECT_EQ(Carried().size(), 5u);
}

TEST_F(BackpackTest, TheItemPictureTurnsInItsPreviewAndClosesWithoutALeftover) {
    gc().backpack().AddToBackpackById(kCoolCola, 1);
    OpenBackpack();
    SelectInBackpack(kCoolCola);
    EXPECT_TRUE(Active("SeeItemDetailImageTips")) << "the first picture tip is for colas";
    ASSERT_TRUE(Click("SelectedDetailImage"));
    // The model and the release of touch may come at different moments, so the wait asks for both.
    ASSERT_TRUE(RunUntil([this] { return gc().preview().itemModel() != nullptr && !UIManager::IsTouchBlocked(); }, 3));
    EXPECT_TRUE(Active("ShowItemPanel"));
    EXPECT_EQ(ui().ShowItemImage.get()->texture(), "ShowItemRT");
    eng::Camera* camera = gc().preview().itemModel()->GetComponentInChildren<eng::Camera>();
    ASSERT_NE(camera, nullptr);
    // The preview's own camera draws into a texture of the same name as the one the panel's image
    // shows, and that is how the model gets onto the screen.
    EXPECT_EQ(camera->targetTexture.name, "ShowItemRT");
    EXPECT_EQ(camera->targetTexture.width, 512);
    EXPECT_EQ(GameSettings::Get().FirstGuide.ItemDetailTips, 1);
    EXPECT_FALSE(Active("SeeItemDetailImageTips"));

    ASSERT_TRUE(Click("ShowItemCloseBtn"));
    EXPECT_FALSE(Active("ShowItemPanel"));
    EXPECT_EQ(gc().preview().itemModel(), nullptr);
    // Closing also clears the image's texture name, so the panel keeps no link to the preview that
    // was removed.
    EXPECT_EQ(ui().ShowItemImage.get()->texture(), "");
    EXPECT_EQ(ui().StopTouchCount(), 0);
}

TEST_F(BackpackTest, APreviewThatArrivesLateOrWithoutAModelLeavesNothingAndInputFree) {
    // Closed before its loads arrive.
    gc().preview().ShowItemModel(ItemRecord::CreateItem(kCoolCola, 1));
    // No frame has run since the request, so the loads are still pending when the preview is
    // dropped.
    gc().preview().Drop();
    Run(0.5f);
    EXPECT_EQ(gc().preview().itemModel(), nullptr);
    EXPECT_FALSE(Active("ShowItemPanel"));
    EXPECT_EQ(ui().StopTouchCount(), 0);
    int previews = 0;
    // The preview no longer refers to a late model, so the whole world is searched for objects
    // whose name begins with the preview prefix.
    eng::World::Current().ForEachLiveObject(
        [&](eng::GameObject& g) { previews += g.name().rfind("ShowItem_", 0) == 0 ? 1 : 0; }, true);
    EXPECT_EQ(previews, 0) << "the late model is destroyed";

    // An item whose picture has no model.
    ItemRecord odd = ItemRecord::CreateItem(kCoolCola, 1);
    // Only the picture id is changed. The item itself stays a known one, so the failure comes from
    // the missing model alone.
    odd.IconId = 1234567;
    gc().preview().ShowItemModel(odd);
    Run(0.5f);
    EXPECT_EQ(gc().preview().itemModel(), nullptr);
    EXPECT_FALSE(Active("ShowItemPanel"));
    EXPECT_EQ(ui().StopTouchCount(), 0);
}

TEST_F(BackpackTest, PagesMaxAndOnePerUse) {
    auto& pack = Pack();
    pack.clear();
    // Nine entries are followed by eleven fillers with the ids 2000009 to 2000019, because the id
    // grows with the list. That makes exactly the 20 entries of the first page.
    for (int id = 3100001; id <= 3100009; ++id) pack.push_back(ItemRecord::CreateItem(id, 1));
    while (pack.size() < 20) pack.push_back(ItemRecord::CreateItem(2000000 + static_cast<int>(pack.size()), 1));
    pack.push_back(ItemRecord::CreateItem(kSugar, 1200));  // the 21st entry
    pack.push_back(ItemRecord::CreateItem(2000301, 5));
    OpenBackpack();
    EXPECT_EQ(TextOf(ui().PackageAllPageCount), "2");
    ASSERT_TRUE(Click("PackagePgDownBtn"));
    EXPECT_EQ(TextOf(ui().PackageCurPageIndex), "2");

    // The dye is used one piece at a time, whatever is typed.
    ClickCell(1);
    // Cell numbers start again on each page, so cell 1 of page 2 is the 22nd entry.
    ASSERT_EQ(panel().selectedItem()->Id, 2000301);
    ASSERT_TRUE(eng::UiDriver::EndEdit("SelectedItemCountInput", "3"));
    ASSERT_TRUE(Click("UseItemBtn"));
    // Although 3 was typed, one of the five pieces is used and the input goes back to 1.
    EXPECT_EQ(CountOf(pack, 2000301), 4);
    EXPECT_EQ(ui().SelectedItemCountInput.get()->text(), "1");

    // Max takes the whole stack, past 999, with an empty input and "AllText".
    ClickCell(0);
    ASSERT_EQ(panel().selectedItem()->Id, kSugar);
    ASSERT_TRUE(eng::UiDriver::EndEdit("SelectedItemCountInput", "5000"));
    // Typing is capped at 999, so a larger stack can be taken whole only with the max button,
    // which sets 1200 below.
    EXPECT_EQ(panel().selectedCount, 999);
    ASSERT_TRUE(Click("SelectMaxCountBtn"));
    EXPECT_EQ(panel().selectedCount, 1200);
    EXPECT_EQ(ui().SelectedItemCountInput.get()->text(), "");
    EXPECT_TRUE(Active("AllText"));

    // Dropping page 2's entries brings page 1 back.
    ASSERT_TRUE(Click("DropItemBtn"));
    ASSERT_TRUE(Click("ConfirmBtn"));
    EXPECT_EQ(CountOf(pack, kSugar), 0);
    // The dye is still on page 2, so the page stays open, and the dye moves up into its first
    // cell.
    EXPECT_EQ(TextOf(ui().PackageCurPageIndex), "2");
    ClickCell(0);
    ASSERT_TRUE(Click("SelectMaxCountBtn"));
    ASSERT_TRUE(Click("DropItemBtn"));
    ASSERT_TRUE(Click("ConfirmBtn"));
    // With the dye gone, 20 entries are left and page 2 would be empty, so the panel falls back to
    // page 1.
    EXPECT_EQ(pack.size(), 20u);
    EXPECT_EQ(TextOf(ui().PackageCurPageIndex), "1");
    EXPECT_EQ(TextOf(ui().PackageAllPageCount), "1");
    EXPECT_FALSE(Active("PackageItemDetail"));
}

}  // namespace
