// The cola machine through its buttons: materials put in and a cola made on
// the free side, the same run cancelled or cut short by closing, a recipe made
// for coins, the refusals, and the recipe book with its detail pages.
#include <algorithm>

#include "data/ItemId.h"
#include "economy/AnalyticsManager.h"
#include "engine/ui/InputField.h"
#include "machine/ColaMachine.h"
#include "machine/Crafting.h"
#include "machine/Recipes.h"
#include "support/GameFixture.h"

namespace {

constexpr int kSugar = 3000001;
constexpr int kIce = 3000002;
constexpr int kSyrup = 3000003;
// The flavours are numbered from 3100000, so this is flavour 2, the 2 passed as the fourth
// argument of MakeColaId below.
constexpr int kApple = 3100002;
constexpr const char* kPanel = "HubCanvas/MainUI/CreatPanel";
// The candidates from the backpack; kMachineSlots below is the list of pieces already in the
// machine. The two paths differ in one word only.
constexpr const char* kSelfParts = "HubCanvas/MainUI/CreatPanel/CreatImage/FreedomCreat/CreatSelfPartsList/";
constexpr const char* kMachineSlots = "HubCanvas/MainUI/CreatPanel/CreatImage/FreedomCreat/CreatItemPartsList/";
constexpr const char* kRecipeSlots = "HubCanvas/MainUI/CreatPanel/CreatImage/DefaultCreat/CreatDefaultItemList/";
constexpr const char* kCards = "HubCanvas/MainUI/RecipePanel/RecipeListPanel/RecipeItemRoot/";

// Three stores are followed through each craft: the pack, the pieces in the machine and, where it
// matters, the file on disk. Pieces leave the pack when they are put in and the machine when the
// cola is done, so a test can tell at which step something was taken or given back.
class ColaMachineTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        // Starts from an empty pack, so the counts expected in the tests are just what Give handed
        // out.
        Pack().clear();
    }
    static std::vector<ItemRecord>& Pack() { return GameData::Get().PackageItems; }
    static std::vector<ItemRecord>& Machine() { return GameData::Get().CreatItemParts; }
    // Gives the count of the first entry with this id and does not add up several; 0 when there is
    // none.
    static int CountOf(int id) {
        for (const auto& i : Pack())
            if (i.Id == id) return i.Count;
        return 0;
    }
    ColaMachine& machine() { return gc().colaMachine(); }
    static CharacterInfo& Character() { return *GameData::Get().CurrentCharacter(); }
    // Saves the pack as well, so the file agrees with memory before the machine is used.
    static void Give(int id, int count) {
        GameControl::Instance()->backpack().AddToBackpackById(id, count);
        SaveLoadManager::Instance()->SavePackageItems();
    }

    void OpenMachine() { ASSERT_TRUE(Click("CreatBtn")); }
    void OpenFreeSide() {
        OpenMachine();
        ASSERT_TRUE(Click("CreatSwitchBtn"));
        ASSERT_TRUE(Active("FreedomCreat"));
    }
    // The detail covers the lists: a player closes it before picking another cell.
    void ClickCell(const std::string& cell) {
        if (Active("CreatItemDetail")) { ASSERT_TRUE(Click("CreatDetailCloseBtn")); }
        ASSERT_TRUE(Click(cell));
    }
    // Ending the edit is what hands the number to the machine.
    void TypeQuantity(int n) {
        ASSERT_TRUE(eng::UiDriver::EndEdit("CreatSelectedCountInput", std::to_string(n)));
    }
    // Picks the material by its place among the candidates, and puts n pieces in.
    void PutIn(int id, int n) {
        // The place is looked up anew on each call, because a material that is used up leaves the
        // candidates and moves the others.
        int index = -1;
        for (int i = 0; i < machine().SelfPartCount(); ++i)
            if (machine().SelfPart(i)->Id == id) index = i;
        ASSERT_GE(index, 0) << id;
        ClickCell(kSelfParts + std::to_string(index));
        ASSERT_NE(machine().creatSelectedItem(), nullptr);
        // A fresh selection stands at one piece, so a quantity is typed only for more.
        if (n > 1) TypeQuantity(n);
        ASSERT_TRUE(Click("CreatPutInBtn"));
    }
    // Runs just 0.1 seconds after the click, which leaves the craft in progress for the test to
    // look at or disturb. The times in the tests add to this 0.1.
    void Make() {
        if (Active("CreatItemDetail")) { ASSERT_TRUE(Click("CreatDetailCloseBtn")); }
        ASSERT_TRUE(Click("CreatItemBtn", 0.1f));
    }
    // Puts in 2 sugar, 1 ice, 1 syrup and 1 apple, five slots in this order, and leaves 1 sugar
    // and 1 syrup in an otherwise empty pack. It opens the panel itself, so the panel must be
    // closed before the call.
    void PutInAColasMaterials() {
        Give(kSugar, 3);
        Give(kIce, 1);
        Give(kSyrup, 2);
        Give(kApple, 1);
        OpenFreeSide();
        PutIn(kSugar, 2);
        PutIn(kIce, 1);
        PutIn(kSyrup, 1);
        PutIn(kApple, 1);
        ASSERT_EQ(Machine().size(), 5u);
    }
    // Matches the start that the Self and Default messages share, so it counts crafts of both
    // kinds.
    static size_t MessageCount() { return eng::Log::Count("统计: Creat"); }
    // Dereferences the stored list directly, so the save must already hold this key.
    static size_t MachineOnDisk() { return FileOnDisk().Get<eng::IntArrayList>("CreatItemParts")->size(); }
};

const int kAppleIcedCola = ItemId::MakeColaId(0, 1, 2, 2, 0, 0);

TEST_F(ColaMachineTest, MaterialsPutInMakeAColaAfterFourSeconds) {
    PutInAColasMaterials();
    EXPECT_EQ(CountOf(kSugar), 1);
    EXPECT_EQ(CountOf(kSyrup), 1);
    EXPECT_EQ(CountOf(kApple), 0);
    EXPECT_EQ(MachineOnDisk(), 5u);

    Make();
    EXPECT_TRUE(Active("CreatingImage"));
    // With the 0.1 from Make this comes to 3.6 seconds, short of the four; the wait of up to one
    // more second covers the finish.
    Run(3.5f);
    EXPECT_EQ(TipsText(), "");
    EXPECT_EQ(Machine().size(), 5u) << "nothing is taken before the four seconds are over";
    ASSERT_TRUE(RunUntil([] { return !TipsText().empty(); }, 1));
    const int cola = kAppleIcedCola;
    EXPECT_EQ(TipsText(), "获得 " + ItemRecord::CreateItem(cola, 1).FullName + " 1 个。\n已放入仓库");
    EXPECT_FALSE(Active("CreatingImage"));
    EXPECT_EQ(CountOf(cola), 1);
    EXPECT_TRUE(Machine().empty());
    EXPECT_EQ(GameSettings::Get().CokeCollection[cola], 1);
    EXPECT_TRUE(eng::Log::Contains("统计: Creat Self"));
    // The emptied machine and the new cola must both be in the file. With only one of them saved,
    // a restart would bring back the materials beside the cola, or lose both.
    EXPECT_EQ(MachineOnDisk(), 0u);
    const auto pack = *FileOnDisk().Get<eng::IntArrayList>("PackageItems");
    EXPECT_TRUE(std::any_of(pack.begin(), pack.end(), [cola](const auto& e) { return !e.empty() && e[0] == cola; }));
    ASSERT_TRUE(Click("ConfirmBtn"));
    EXPECT_TRUE(RunUntil([] { return !UIManager::IsTouchBlocked(); }, 1)) << "the message's close gives the blocker back";

    Restart();
    EXPECT_EQ(CountOf(cola), 1);
    EXPECT_TRUE(Machine().empty());
    EXPECT_EQ(CountOf(kSugar), 1);
}

TEST_F(ColaMachineTest, TheTenthDistinctHomeMadeColaCompletesItsAchievement) {
    auto& collection = GameSettings::Get().CokeCollection;
    // Nine other kinds, so the apple cola is the one that decides about the tenth.
    for (int flavour = 1; flavour <= 9; ++flavour) collection[ItemId::MakeColaId(0, 0, 0, flavour, 0, 0)] = 1;
    // The key exists with a count of 0, so the collection has ten keys before the craft and still
    // ten after it.
    collection[kAppleIcedCola] = 0;  // already in the collection: counted again, not new
    PutInAColasMaterials();
    Make();
    Run(4.2f);
    EXPECT_EQ(collection[kAppleIcedCola], 1);
    EXPECT_FALSE(eng::Log::Contains("可乐大师")) << "ten kinds, but none of them new";
    ASSERT_TRUE(Click("ConfirmBtn"));
    // Without its key only nine kinds are left, and the next craft adds a tenth.
    collection.erase(kAppleIcedCola);
    // PutInAColasMaterials opens the machine again, which needs the panel closed first.
    ASSERT_TRUE(Click("CreatCloseBtn"));
    PutInAColasMaterials();
    Make();
    Run(4.2f);
    EXPECT_EQ(collection.size(), 10u);
    EXPECT_TRUE(eng::Log::Contains("可乐大师"));
}

TEST_F(ColaMachineTest, ACancelledOrClosedRunTakesNothing) {
    // The first entry is the name of a button to click, the second only a mark for closing the
    // panel by a direct call.
    for (const char* stop : {"CreatCancelBtn", "close"}) {
        SCOPED_TRACE(stop);
        // The first round gives its materials back at the end; without clearing, the second would
        // start with 6 sugar and the count of 3 below would fail.
        Pack().clear();
        PutInAColasMaterials();
        Make();
        Run(1);
        if (std::string(stop) == "close")
            gc().colaMachine().OnCreatCloseBtnClick();  // as Escape or the back key would
        else
            ASSERT_TRUE(Click(stop, 0.1f));
        ASSERT_TRUE(RunUntil([] { return !TipsText().empty(); }, 1));
        EXPECT_EQ(TipsText(), "操作已取消！");
        EXPECT_FALSE(Active("CreatingImage"));
        ASSERT_TRUE(Click("ConfirmBtn"));
        // Long enough to pass the moment at which the stopped craft would have finished, so a
        // timer left running would show up as a cola or a second message.
        Run(5);
        EXPECT_EQ(CountOf(kAppleIcedCola), 0);
        EXPECT_FALSE(gc().crafting().running());
        EXPECT_EQ(TipsText(), "");
        if (std::string(stop) == "close") {
            EXPECT_FALSE(Active("CreatPanel"));
            EXPECT_TRUE(Machine().empty()) << "the materials went back";
        } else {
            // Cancelling leaves the pieces in the machine, and closing the panel is what returns
            // them. Both ways therefore end at the same counts, 3 sugar and 1 apple.
            EXPECT_EQ(Machine().size(), 5u);
        }
        EXPECT_FALSE(UIManager::IsTouchBlocked());
        if (Active("CreatPanel")) { ASSERT_TRUE(Click("CreatCloseBtn")); }
        EXPECT_EQ(CountOf(kSugar), 3);
        EXPECT_EQ(CountOf(kApple), 1);
    }
}

TEST_F(ColaMachineTest, DuringARunTheMachineTakesNoOtherOrder) {
    PutInAColasMaterials();
    Make();
    ColaMachine& m = machine();
    // The handlers are called directly, because the image shown during a craft could keep real
    // clicks from reaching them. Each one would change the machine, the order or the page if it
    // were obeyed.
    m.OnCreatItemPartsClick(0);
    gc().crafting().OnCreatItemBtnClick();  // a second press of make
    m.OnCreatPutOutBtnClick();
    m.OnCreatFreedomSortBtnClick();
    m.OnCreatPgDownClick();
    EXPECT_EQ(Machine().size(), 5u);
    Run(4.5f);
    // A second press that was accepted would give two colas or a second message.
    EXPECT_EQ(CountOf(kAppleIcedCola), 1) << "one run, one cola";
    EXPECT_EQ(MessageCount(), 1u);
    ASSERT_TRUE(Click("ConfirmBtn"));
    EXPECT_EQ(TipsText(), "");
}

TEST_F(ColaMachineTest, AFreeRunTakesOnlyWhatIsStillInTheMachine) {
    PutInAColasMaterials();
    Make();
    Run(1);
    // The slots hold sugar, sugar, ice, syrup, apple, so index 3 is the syrup.
    Machine().erase(Machine().begin() + 3);  // the syrup goes some other way meanwhile
    Run(3.5f);
    // The pieces are matched when the time is up, not when the button is pressed. What is left
    // makes no cola, and a failed craft takes none of the four.
    EXPECT_EQ(TipsText(), "材料搭配不当，制作失败！");
    EXPECT_EQ(CountOf(kAppleIcedCola), 0);
    EXPECT_EQ(Machine().size(), 4u) << "the rest stays";
    EXPECT_EQ(MessageCount(), 0u);
}

TEST_F(ColaMachineTest, NoRuleKeepsTheMachineAndAnEmptyMachineAsksForMaterials) {
    Give(kSugar, 1);
    Give(kApple, 1);
    OpenFreeSide();
    Make();
    // An empty machine is refused at the press, without a craft; the wrong mix further down fails
    // only after the four seconds.
    EXPECT_EQ(TipsText(), "请放入材料！");
    EXPECT_FALSE(gc().crafting().running());
    ASSERT_TRUE(Click("ConfirmBtn"));
    PutIn(kSugar, 1);
    PutIn(kApple, 1);
    Make();
    Run(4.2f);
    EXPECT_EQ(TipsText(), "材料搭配不当，制作失败！");
    EXPECT_EQ(Machine().size(), 2u);
    EXPECT_EQ(MessageCount(), 0u);
}

TEST_F(ColaMachineTest, PuttingInFillsAtMostNineSlotsAndLeavesTheRestSelected) {
    Give(kSugar, 5);
    Give(kSyrup, 7);
    OpenFreeSide();
    PutIn(kSyrup, 7);
    // The syrup fills 7 of the 9 slots, so just 2 of the 5 sugar fit. The other 3 stay in the
    // pack, and the selected count drops from 5 to 3.
    PutIn(kSugar, 5);
    EXPECT_EQ(Machine().size(), 9u);
    EXPECT_EQ(CountOf(kSugar), 3);
    EXPECT_EQ(machine().creatSelectedCount, 3);
    EXPECT_FALSE(ui().CreatDetailItemTags.activeSelf()) << "a material has no cola tags";
    ASSERT_TRUE(Click("CreatPutInBtn"));
    EXPECT_EQ(TipsText(), "物品制作栏已满！");
    ASSERT_TRUE(Click("ConfirmBtn"));

    // Taking out the first machine slot gives back one piece.
    ClickCell(kMachineSlots + std::string("0"));
    EXPECT_TRUE(Active("CreatPutOutBtn"));
    ASSERT_TRUE(Click("CreatPutOutBtn"));
    EXPECT_EQ(Machine().size(), 8u);
    // The syrup went in first, so slot 0 holds a piece of it. All 7 had left the pack, which makes
    // this the only one there.
    EXPECT_EQ(CountOf(kSyrup), 1);
    EXPECT_EQ(machine().creatSelectedItem(), nullptr);

    // Without a selection the buttons and the field change nothing.
    machine().OnCreatPutInBtnClick();
    machine().OnCreatPutOutBtnClick();
    machine().OnCreatSelectedCountInputEdit("5");
    EXPECT_EQ(Machine().size(), 8u);
    EXPECT_EQ(machine().creatSelectedCount, 1);

    // Switching sides returns everything.
    ASSERT_TRUE(Click("CreatSwitchBtn"));
    EXPECT_TRUE(Machine().empty());
    // The two pieces from the machine join the 3 in the pack; the syrup comes back as 6 + 1.
    EXPECT_EQ(CountOf(kSugar), 5);
    EXPECT_EQ(CountOf(kSyrup), 7);
}

TEST_F(ColaMachineTest, TheLastPiecesOfAMaterialClearTheSelectionAndThePageFollows) {
    for (int f = 1; f <= 9; ++f) Give(3100000 + f, 1);
    Give(kSugar, 1);
    Give(kIce, 1);  // 11 candidates: two pages
    OpenFreeSide();
    EXPECT_EQ(TextOf(ui().CreatAllPageCount), "2");
    ASSERT_TRUE(Click("CreatPgDownBtn"));
    EXPECT_EQ(machine().creatPage, 2);
    // Cells are numbered within the page, so cell 0 on page two is the eleventh candidate.
    ClickCell(kSelfParts + std::string("0"));
    ASSERT_NE(machine().creatSelectedItem(), nullptr);
    ASSERT_TRUE(Click("CreatPutInBtn"));
    EXPECT_EQ(machine().creatSelectedItem(), nullptr);
    // Ten candidates are left and fit on one page, so the page has to step back from 2; otherwise
    // the list would show an empty page.
    EXPECT_EQ(machine().creatPage, 1) << "the second page is empty now";
    EXPECT_EQ(TextOf(ui().CreatAllPageCount), "1");
    EXPECT_FALSE(Active("CreatItemDetail"));
}

TEST_F(ColaMachineTest, ARecipeIsMadeForCoinsAndMaterials) {
    const ItemRecord& entry = GameData::Get().CraftItems[0];
    const int product = entry.Id;
    // The first part of this recipe is a cola and sugar is needed with it, one of each per
    // product.
    const int cola = (*entry.CraftParts)[0].ItemId;
    Give(cola, 3);
    Give(kSugar, 3);
    // Exactly the price of three at 50 each, so the craft must succeed with the balance ending at
    // 0.
    Character().Coins = 150;
    OpenMachine();
    ClickCell(kRecipeSlots + std::string("0"));
    EXPECT_TRUE(Active("CreatDefaultItemBtn"));
    EXPECT_FALSE(Active("CreatPutInBtn"));
    TypeQuantity(3);
    EXPECT_EQ(machine().creatSelectedCount, 3);
    ASSERT_TRUE(Click("CreatDefaultItemBtn"));
    EXPECT_EQ(TipsText(), "每样物品需收取 50 金币，共需支付 150 金币，是否继续？");
    ASSERT_TRUE(Click("ConfirmBtn", 0.1f));
    EXPECT_TRUE(Active("CreatingImage"));
    Run(4.2f);
    EXPECT_EQ(TipsText(), "获得 " + entry.FullName + " 3 个。\n已放入仓库");
    // The coins go together with the materials, and the label checked at the end must follow the
    // new balance.
    EXPECT_EQ(Character().Coins, 0);
    EXPECT_EQ(CountOf(cola), 0);
    EXPECT_EQ(CountOf(kSugar), 0);
    EXPECT_EQ(CountOf(product), 3);
    EXPECT_TRUE(eng::Log::Contains("统计: Creat Default"));
    EXPECT_EQ(TextOf(ui().CreatCoinCountValue), "0");
}

TEST_F(ColaMachineTest, RecipeRefusals) {
    const ItemRecord& entry = GameData::Get().CraftItems[0];
    const int cola = (*entry.CraftParts)[0].ItemId;
    Give(cola, 3);
    // One short of the 3 sugar needed for three products.
    Give(kSugar, 2);
    // One coin short of 150. The materials are tested first, so this shows only once the missing
    // sugar has been added.
    Character().Coins = 149;
    OpenMachine();
    ClickCell(kRecipeSlots + std::string("0"));
    TypeQuantity(3);
    ASSERT_TRUE(Click("CreatDefaultItemBtn"));
    EXPECT_EQ(TipsText(), "所需材料不足，无法制作！");
    ASSERT_TRUE(Click("ConfirmBtn"));
    Give(kSugar, 1);
    ASSERT_TRUE(Click("CreatDefaultItemBtn"));
    // Agrees to the price; the balance is checked after this answer, not before the question.
    ASSERT_TRUE(Click("ConfirmBtn"));
    EXPECT_EQ(TipsText(), "所需金币不足，无法制作！");
    EXPECT_FALSE(gc().crafting().running());
    EXPECT_EQ(Character().Coins, 149);
}

TEST_F(ColaMachineTest, CoinsSpentDuringARecipeRunAreCheckedAgain) {
    const ItemRecord& entry = GameData::Get().CraftItems[0];
    const int cola = (*entry.CraftParts)[0].ItemId;
    Give(cola, 1);
    Give(kSugar, 1);
    // Covers the price of 50 at the start; the 20 spent during the craft leave 40, too little at
    // the end.
    Character().Coins = 60;
    OpenMachine();
    ClickCell(kRecipeSlots + std::string("0"));
    ASSERT_TRUE(Click("CreatDefaultItemBtn"));
    ASSERT_TRUE(Click("ConfirmBtn", 0.1f));
    Run(1);
    ASSERT_TRUE(gc().ChangeCoins(-20));  // spent elsewhere meanwhile
    Run(3.2f);
    EXPECT_EQ(TipsText(), "所需金币不足，无法制作！");
    EXPECT_EQ(Character().Coins, 40);
    // The late refusal must leave everything as it was: no materials taken, and only the 20 spent
    // elsewhere missing from the coins.
    EXPECT_EQ(CountOf(cola), 1);
    EXPECT_EQ(CountOf(kSugar), 1);
    EXPECT_EQ(CountOf(entry.Id), 0);
    ASSERT_TRUE(Click("ConfirmBtn"));
    EXPECT_TRUE(RunUntil([] { return !UIManager::IsTouchBlocked(); }, 1));
}

TEST_F(ColaMachineTest, RecipeSlotsNameTheirEntriesAndTheDetailShowsTags) {
    OpenMachine();
    const auto& craft = GameData::Get().CraftItems;
    ASSERT_EQ(craft.size(), 12u);
    EXPECT_EQ(TextOf(ui().CreatAllPageCount), "2");
    eng::Transform* list = ui().CreatDefaultItemList.get();
    const auto nameOf = [list](int slot) {
        return list->GetChild(slot)->Find("Name")->gameObject().GetComponent<eng::Text>()->plainText();
    };
    EXPECT_EQ(nameOf(0), ColaMachine::SlotName(craft[0].Name));
    ASSERT_TRUE(Click("CreatPgDownBtn"));
    // A page holds nine recipes, so the last of the twelve, index 11, stands in slot 2 of page
    // two, and slot 3 is the first empty one.
    EXPECT_EQ(nameOf(2), ColaMachine::SlotName(craft[11].Name));
    EXPECT_EQ(nameOf(3), "空无一物");
    // Back to page one, since the slots in the cases below are counted there.
    ASSERT_TRUE(Click("CreatPgUpBtn"));

    struct Case {
        int slot;
        bool level;
        std::string grade;
    };
    // The same detail panel is filled three times in a row, so a tag left over from the entry
    // before would be noticed. The first entry has no level tag, and its grade is left empty and
    // not compared.
    for (const Case& c : {Case{0, false, ""}, Case{1, true, "高级"}, Case{2, true, "顶级"}}) {
        SCOPED_TRACE(c.slot);
        ClickCell(kRecipeSlots + std::to_string(c.slot));
        eng::Transform* tags = ui().CreatDetailItemTags.get();
        const auto shown = [tags](const char* tag) { return tags->Find(tag)->gameObject().activeSelf(); };
        const auto text = [tags](const char* tag) {
            return tags->Find(tag)->gameObject().GetComponent<eng::Text>()->plainText();
        };
        EXPECT_TRUE(tags->gameObject().activeSelf());
        EXPECT_FALSE(shown("SelfMadeTag"));
        EXPECT_EQ(shown("LevelTag"), c.level);
        if (c.level) { EXPECT_EQ(text("LevelTag/Text"), c.grade); }
        EXPECT_TRUE(shown("SugarTag"));
        EXPECT_EQ(text("SugarTag/Text"), "高糖");
        EXPECT_FALSE(shown("BuleColorTag"));
    }
}

// ---------------------------------------------------------------- the book

class RecipeBookTest : public ColaMachineTest {
protected:
    // Counts the loaded pages by their name under the detail root, whatever their kind; a missing
    // root counts as 0.
    static int DetailPages() {
        int pages = 0;
        if (eng::Transform* root = UIManager::Instance()->RecipeDetailRoot.get())
            for (eng::Transform* child : root->children())
                if (child->gameObject().name().find("RecipeDetail_") != std::string::npos) ++pages;
        return pages;
    }
    static bool HasPage(const std::string& name) {
        eng::Transform* root = UIManager::Instance()->RecipeDetailRoot.get();
        return root && root->Find(name) != nullptr;
    }
    // Dereferences what NewRecipe returns, so pass only kinds it knows; the tests use 0 to 2. A
    // kind may be given several times, and each adds its own entry.
    static void Learn(std::initializer_list<int> kinds) {
        for (int k : kinds) GameData::Get().Recipes.push_back(*RecipeInfo::NewRecipe(k));
    }
};

TEST_F(RecipeBookTest, SevenRecipesMakeTwoPagesAndTheSecondShowsFiveCovers) {
    Learn({0, 1, 2, 0, 1, 2, 0});
    OpenMachine();
    ASSERT_TRUE(Click("BookImage"));
    EXPECT_TRUE(Active("RecipePanel"));
    EXPECT_EQ(TextOf(ui().RecipeAllPageCount), "2");
    eng::Transform* cards = ui().RecipeItemRoot.get();
    // A card is covered when there is no recipe for it.
    auto covered = [cards](int k) { return cards->GetChild(k)->Find("CantMakeImage")->gameObject().activeSelf(); };
    for (int k = 0; k < 6; ++k) EXPECT_FALSE(covered(k)) << k;
    EXPECT_EQ(cards->GetChild(1)->Find("RecipeName")->gameObject().GetComponent<eng::Text>()->plainText(), "染色剂");
    ASSERT_TRUE(Click("RecipePgDownBtn"));
    EXPECT_EQ(TextOf(ui().RecipeCurPageIndex), "2");
    // Six cards make a page, so the seventh recipe takes card 0 of page two and the other five
    // stay covered.
    EXPECT_FALSE(covered(0));
    for (int k = 1; k < 6; ++k) EXPECT_TRUE(covered(k)) << k;
    ASSERT_TRUE(Click(kCards + std::string("3/Button")));
    EXPECT_TRUE(Active("RecipeListPanel")) << "a covered card opens nothing";
    // There is no third page, so the number must stay at 2.
    ASSERT_TRUE(Click("RecipePgDownBtn"));
    EXPECT_EQ(gc().recipes().recipePage, 2);
    ASSERT_TRUE(Click("RecipeCloseBtn"));
    EXPECT_FALSE(Active("RecipePanel"));
    EXPECT_FALSE(UIManager::IsTouchBlocked());
}

TEST_F(RecipeBookTest, EachDetailPageLoadsOnceWhateverTheClicks) {
    Learn({0, 1, 2});
    OpenMachine();
    ASSERT_TRUE(Click("BookImage"));
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(Click(kCards + std::to_string(k) + "/Button"));
        EXPECT_FALSE(Active("RecipeListPanel"));
        // A page from the round before would make this 2, so closing has to remove the page and
        // not just hide it.
        EXPECT_EQ(DetailPages(), 1);
        EXPECT_TRUE(HasPage("RecipeDetail_" + std::to_string(k)));
        ASSERT_TRUE(Click("RecipeDetailCloseBtn"));
        EXPECT_EQ(DetailPages(), 0);
    }
    // Opened, left and opened again before the first load ends: one page, the last one.
    Recipes& book = gc().recipes();
    // The four calls follow each other with no frame run between them, so the earlier loads are
    // still open when the next choice comes. Only the page chosen last, kind 1, may be there after
    // the run.
    book.OnRecipeItemClick(0);
    book.OnRecipeDetailCloseBtnClick();
    book.OnRecipeItemClick(2);
    book.OnRecipeItemClick(1);
    Run(0.3f);
    EXPECT_EQ(DetailPages(), 1);
    EXPECT_TRUE(HasPage("RecipeDetail_1"));
    // Left for good before its load ends: nothing stays.
    book.OnRecipeItemClick(2);
    // Closes the whole book instead of the detail page; the load still under way must not add its
    // page afterwards.
    ASSERT_TRUE(Click("RecipeCloseBtn"));
    Run(0.5f);
    EXPECT_EQ(DetailPages(), 0);
}

TEST_F(RecipeBookTest, AMissingPageIsLoggedAndTheBookStaysUsable) {
    // Built by hand, because this kind has no detail page to load. It is added first and so
    // becomes card 0, with the good recipe on card 1.
    GameData::Get().Recipes.push_back(RecipeInfo{5, 1000000, "坏配方"});
    Learn({1});
    OpenMachine();
    ASSERT_TRUE(Click("BookImage"));
    ASSERT_TRUE(Click(kCards + std::string("0/Button")));
    EXPECT_TRUE(eng::Log::Contains("RecipeDetail_5 is null"));
    EXPECT_EQ(DetailPages(), 0);
    // The detail view was opened even though its page did not load, so it has to be closed before
    // another card can be clicked.
    ASSERT_TRUE(Click("RecipeDetailCloseBtn"));
    ASSERT_TRUE(Click(kCards + std::string("1/Button")));
    EXPECT_EQ(DetailPages(), 1);
}

}  // namespace
