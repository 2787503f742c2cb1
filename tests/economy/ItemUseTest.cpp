// Using items, family by family: the effect, the message and the pieces the
// caller takes away; the random rewards from their draws; the level-start drink.
#include <functional>
#include <set>

#include "data/ItemId.h"
#include "economy/ItemUse.h"
#include "economy/RandomRewards.h"
#include "engine/platform/Random.h"
#include "machine/CharacterMood.h"
#include "play/PlayerColorControl.h"
#include "support/GameFixture.h"

namespace {

// The cola that RingColaId gives for draws 600 to 999 and that the start pack holds three of.
constexpr int kCoolCola = 1101000;

class ItemUseTest : public GameFixture {
protected:
    // Each test needs a booted game, because gc() and its services are used straight away.
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
    }
    // Gives 0 for an id that is not in the backpack, so a test can compare counts without checking
    // for the entry first.
    static int Held(int id) {
        for (const auto& i : GameData::Get().PackageItems)
            if (i.Id == id) return i.Count;
        return 0;
    }
    // Sums pieces and not entries, so the total does not depend on which rewards happened to
    // merge. The sum runs in a long long so that large counts do not overflow on the way.
    static int Pieces() {
        long long n = 0;
        for (const auto& i : GameData::Get().PackageItems) n += i.Count;
        return static_cast<int>(n);
    }
    // Returns how many pieces the caller must take away, not what is left. The record is made on
    // the spot, so the backpack need not hold the item. The final false is the flag that a level
    // start sets to true.
    int Use(int id, int count) { return gc().itemUse().UseItem(ItemRecord::CreateItem(id, count), count, false); }
    void SetMoodTo(Mood m) { character().Mood = static_cast<int>(m); }
    bool TaskDone(int id) {
        const AchievementInfo* t = Achievements::Find(GameSettings::Get().TaskData, id);
        return t && t->Completed == 1;
    }
    // A seed whose first draws make the prize ring pull wanted.
    static uint32_t SeedFor(RandomRewards::Prize wanted, int grade) {
        // Replays the two draws of the lottery in their order, first 0 to 2000 and then from the
        // grade to 5, and returns the first seed that gives the wanted prize. The loop has no
        // upper bound, so wanted must be a prize that the grade can reach. The caller has to seed
        // eng::Random immediately before the draw, since any draw in between would shift the
        // sequence.
        for (uint32_t seed = 1;; ++seed) {
            eng::RandomSource r(seed);
            const int a = r.Range(0, 2000);
            const int b = r.Range(grade, 5);
            if (RandomRewards::PrizeOf(a, b) == wanted) return seed;
        }
    }
};

// Runs each row against the same booted game, so the shared state is put back before every row. A
// row gives its own preparation, the pieces reported as used, the start of the message and a check
// of the result.
TEST_F(ItemUseTest, EachFamilyHasItsEffectMessageAndPiecesUsedUp) {
    struct Case {
        const char* what;
        int id, count;
        std::function<void()> before;
        int removed;
        const char* message;
        std::function<bool()> effect;
    };
    auto none = [] {};
    // Read from the record, so the expected growth of four colas follows the item data instead of
    // a fixed number.
    const int colaGrowth = ItemRecord::CreateItem(kCoolCola, 1).Growth;
    const Case cases[] = {
        {"four colas add four ring pulls and their growth", kCoolCola, 4, none, 4, "",
         [&] { return Held(2000001) == 4 && character().Growth == 4 * colaGrowth; }},
        {"third prize ring pulls pay 2000 each", 2000004, 3, none, 3, "获得 6000 金币！",
         [&] { return character().Coins == 6000; }},
        {"a new pet", 2000012, 1, none, 1, "获得宠物 1 个！", [] { return GameData::Get().Pets == std::vector<int>{0}; }},
        {"a pet owned already is still used up", 2000014, 1, [] { GameData::Get().Pets = {1}; }, 1,
         "你已经有这个宠物了！", [] { return GameData::Get().Pets == std::vector<int>{1}; }},
        {"a new recipe", 2001001, 1, none, 1, "添加配方成功！",
         [] { return GameData::Get().Recipes.size() == 1 && GameData::Get().Recipes[0].Kind == 1; }},
        {"a recipe learned already says so and is used up", 2001001, 1,
         [] { GameData::Get().Recipes = {*RecipeInfo::NewRecipe(1)}; }, 1, "已经学会这个配方了！",
         [] { return GameData::Get().Recipes.size() == 1; }},
        {"hot water while happy does nothing more", 2000101, 1, [&] { SetMoodTo(Mood::Happy); }, 1, "",
         [&] { return character().Mood == static_cast<int>(Mood::Happy); }},
        {"hot water cures an illness and ends the wish", 2000101, 1,
         [&] {
             // An illness and a wish are set together, because hot water must clear both; WantKind
             // is -1 when there is no wish.
             SetMoodTo(Mood::Ill);
             GameData::Get().Want = WantInfo::CreateWant(0);
         },
         1, "状态好转！",
         [&] { return character().Mood == 0 && GameData::Get().Want.WantKind == -1; }},
        {"a blue pill leaves a schizophrenic mood alone", 2000401, 1, [&] { SetMoodTo(Mood::Schizophrenia); }, 1, "",
         [&] { return character().Mood == static_cast<int>(Mood::Schizophrenia); }},
        {"a red pill cures schizophrenia and keeps the wish", 2000402, 1,
         [&] {
             // The same pair as for hot water, but here the wish must survive the cure, so
             // WantKind stays 0.
             SetMoodTo(Mood::Schizophrenia);
             GameData::Get().Want = WantInfo::CreateWant(0);
         },
         1, "状态好转！", [&] { return character().Mood == 0 && GameData::Get().Want.WantKind == 0; }},
        {"a red dye colours the hair and counts a change", 2000301, 1, none, 1, "",
         [] {
             const eng::Color c = PlayerColorControl::color();
             return c.r == 1.0f && c.g == 72.0f / 255 && GameSettings::Get().ColorChangeCount == 1;
         }},
        {"sugar gives its growth only", 3000001, 2, none, 2, "", [&] { return character().Growth == 20; }},
        {"the tutorial's box gives exactly one item", 2200000, 1, none, 1, "获得 1 个物品:",
         [] { return Pieces() == 2; }},  // the start pack and the one item
        {"a daily pack leaves its pieces to the opening", 4000003, 2, none, 0, "", [] { return true; }},
        {"an unknown id does nothing", 2999999, 1, none, 1, "", [] { return Pieces() == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Leaves exactly one piece in the backpack. Rows that use Pieces() count from it: the
        // tutorial's box makes 1 + 1 = 2, and an unknown id leaves 1.
        GameData::Get().PackageItems = {ItemRecord::CreateItem(4000001, 1)};
        GameData::Get().Pets.clear();
        GameData::Get().Recipes.clear();
        character().Growth = 0;
        character().Coins = 0;
        GameSettings::Get().ColorChangeCount = 0;
        SetMoodTo(Mood::Normal);
        // Runs after the reset, which would otherwise wipe the pets, recipes or mood that the row
        // prepares.
        c.before();
        EXPECT_EQ(Use(c.id, c.count), c.removed);
        Run(0.1f);
        // Compares only the beginning, because the names of random items may follow. An empty
        // message matches whatever text is showing.
        EXPECT_EQ(TipsText().substr(0, std::string(c.message).size()), c.message) << TipsText();
        EXPECT_TRUE(c.effect());
        while (Active("ConfirmBtn")) ASSERT_TRUE(Click("ConfirmBtn", 0.5f));
        // Gives the closed messages time to go before the next row reads the text again.
        Run(0.5f);
    }
}

// Starting from 2 makes a single dye the third change, the one that completes the task.
TEST_F(ItemUseTest, TheThirdColourChangeCompletesItsTask) {
    GameSettings::Get().ColorChangeCount = 2;
    Use(2000303, 1);
    EXPECT_EQ(GameSettings::Get().ColorChangeCount, 3);
    EXPECT_TRUE(TaskDone(45));
}

// Using two packs reports 0 pieces because the opening takes its own piece, and just one: one of
// the two is left afterwards. The coins and colas are the contents of one pack.
TEST_F(ItemUseTest, AStartPackOpensOnePieceAtATime) {
    GameData::Get().PackageItems = {ItemRecord::CreateItem(4000001, 2)};
    EXPECT_EQ(Use(4000001, 2), 0);
    // The opening runs on over later frames, so the test waits for its message before it counts
    // anything.
    ASSERT_TRUE(RunUntil([] { return !TipsText().empty(); }, 2));
    EXPECT_EQ(Held(4000001), 1);
    EXPECT_EQ(character().Coins, 400);
    EXPECT_EQ(Held(kCoolCola), 3);
    // Touches may stay blocked only while the confirm button is there to be pressed; a block
    // without it would leave the player stuck.
    EXPECT_FALSE(UIManager::IsTouchBlocked() && !Active("ConfirmBtn"));
}

// Sugar gives 10 growth a piece, so 1,000,000,000 pieces are worth 10,000,000,000, too much for an
// int even before the growth already held is added. The result must stop at the largest int, for
// growth and for coins alike.
TEST_F(ItemUseTest, HugeCountsClampInsteadOfWrapping) {
    character().Growth = 2'000'000'000;
    Use(3000001, 1'000'000'000);
    EXPECT_EQ(character().Growth, std::numeric_limits<int>::max());
    Use(2000006, 1'000'000);
    EXPECT_EQ(character().Coins, std::numeric_limits<int>::max());
}

// The true flag marks the use at a level start: the ring pull reaches the backpack and the tasks
// complete, but no message appears. The seed is searched with grade 2 because the cola's fifth
// argument is 2, and another grade would change the second draw.
TEST_F(ItemUseTest, ALevelStartsPrizeColaAddsItsRingQuietlyAndStillReportsTasks) {
    const int prizeCola = ItemId::MakeColaId(2, 0, 1, 0, 2, 0);
    eng::Random::Seed(SeedFor(RandomRewards::Prize::First, 2));
    EXPECT_EQ(gc().itemUse().UseItem(ItemRecord::CreateItem(prizeCola, 1), 1, true), 1);
    Run(0.2f);
    EXPECT_EQ(Held(2000006), 1);
    EXPECT_EQ(TipsText(), "");
    EXPECT_TRUE(TaskDone(4));
    EXPECT_TRUE(TaskDone(5));
}

// The same prize drawn with the quiet flag off, at grade 0.
TEST_F(ItemUseTest, ALoudFirstPrizeSaysSo) {
    eng::Random::Seed(SeedFor(RandomRewards::Prize::First, 0));
    gc().rewards().DrawPrizeRings(1, 0, false);
    Run(0.2f);
    EXPECT_EQ(TipsText(), "欧皇降临！获得一等奖 1 个！");
}

// Five winning ring pulls give five colas, which merge into one backpack entry for each kind. The
// number of messages must equal the number of entries, not the number of pulls.
TEST_F(ItemUseTest, WinningRingPullsShowOneMessagePerGroupOfColas) {
    eng::Random::Seed(3);
    // Emptied so that every entry found afterwards is a prize.
    GameData::Get().PackageItems.clear();
    Use(2000003, 5);
    Run(0.3f);
    int groups = 0, colas = 0;
    for (const auto& item : GameData::Get().PackageItems) {
        ++groups;
        colas += item.Count;
    }
    EXPECT_EQ(colas, 5);
    // With a single kind, one message per group and one message in total would look the same.
    EXPECT_GT(groups, 1) << "the seed gives more than one kind";
    int boxes = 0;
    // Message boxes are recognised by a text object named Content whose words start with 获得, so
    // other texts on the screen are not counted.
    for (auto* t : eng::GameObject::FindObjectsOfType<eng::Text>())
        if (t->gameObject().name() == "Content" && t->plainText().rfind("获得", 0) == 0) ++boxes;
    EXPECT_EQ(boxes, groups);
}

// ---------------------------------------------------------------- rules of the draws

TEST(RandomRewardRulesTest, TheLotteryFromItsTwoDraws) {
    using P = RandomRewards::Prize;
    // Fixed numbers are checked ahead of the winning range: 233 lies below 250 but gives the third
    // prize. The range itself ends at 249, and 250 is blank. A low second draw spoils a good first
    // one: 992 wins with 2 but not with 1, and 100 is blank with 0.
    const struct {
        int r, s;
        P prize;
    } cases[] = {
        {992, 1, P::Blank}, {992, 2, P::First},  {666, 4, P::Second},  {888, 3, P::Second},
        {233, 2, P::Third}, {1111, 2, P::Third}, {1995, 2, P::Third},  {0, 2, P::Winning},
        {249, 4, P::Winning}, {250, 4, P::Blank}, {1999, 4, P::Blank}, {100, 0, P::Blank},
    };
    for (const auto& c : cases) EXPECT_EQ(RandomRewards::PrizeOf(c.r, c.s), c.prize) << c.r << " " << c.s;
}

// Each pair of rows holds the first and last draw of a band. Over 1000 draws the bands are 100,
// 200, 300 and 400 wide, so the last cola is the most common.
TEST(RandomRewardRulesTest, TheRingColaFromItsDraw) {
    const struct {
        int r, id;
    } cases[] = {{0, 1201020}, {99, 1201020}, {100, 1101020}, {299, 1101020},
                 {300, 1101010}, {599, 1101010}, {600, 1101000}, {999, 1101000}};
    for (const auto& c : cases) EXPECT_EQ(RandomRewards::RingColaId(c.r), c.id) << c.r;
}

// Brand 0 must never come up, while all ten flavours and all three grades must. 2000 draws make a
// missing value a sign of a range that is one too short, and the fixed seed makes the run
// repeatable.
TEST(RandomRewardRulesTest, TheRewardColaReachesBothEndsOfEveryRange) {
    eng::Random::Seed(11);
    std::set<int> brands, flavours, grades;
    for (int i = 0; i < 2000; ++i) {
        const int id = RandomRewards::RandomRewardCola().Id;
        brands.insert(ItemId::BrandDigit(id));
        flavours.insert(ItemId::FlavourDigit(id));
        grades.insert(ItemId::GradeDigit(id));
        ASSERT_EQ(ItemId::IceDigit(id), 0);
        ASSERT_EQ(ItemId::SugarDigit(id), 1);
    }
    EXPECT_EQ(brands, (std::set<int>{1, 2}));
    EXPECT_EQ(flavours.size(), 10u);
    EXPECT_EQ(grades, (std::set<int>{0, 1, 2}));
}

// An id's weight is how often it is repeated in the pool: with an even pick, 3100005 has 3 chances
// in 64 and 2001002 has 1.
TEST(RandomRewardRulesTest, ThePoolWeighsSixtyFourEntries) {
    const std::vector<int> pool = RandomRewards::BoxPool();
    EXPECT_EQ(pool.size(), 64u);
    EXPECT_EQ(std::count(pool.begin(), pool.end(), 3100005), 3);
    EXPECT_EQ(std::count(pool.begin(), pool.end(), 2000401), 2);
    EXPECT_EQ(std::count(pool.begin(), pool.end(), 2001002), 1);
}

// The first argument is the number of pieces and the list holds the kinds: nine single fruits and
// one pair make 11 pieces on 10 lines. The heading's line break and nine between the lines give
// the 10 counted. With twelve kinds the tenth line stays and the other two become the dots.
TEST(RandomRewardRulesTest, TheBoxMessageListsTenLinesAtMost) {
    std::vector<ItemRecord> drawn;
    for (int id = 3100001; id <= 3100009; ++id) drawn.push_back(ItemRecord::CreateItem(id, 1));
    drawn.push_back(ItemRecord::CreateItem(3000001, 2));
    const std::string ten = RandomRewards::BoxMessage(11, drawn);
    EXPECT_EQ(std::count(ten.begin(), ten.end(), '\n'), 10);
    EXPECT_TRUE(ten.ends_with(" 2 个。"));
    drawn.push_back(ItemRecord::CreateItem(3000002, 1));
    drawn.push_back(ItemRecord::CreateItem(3000003, 1));
    const std::string twelve = RandomRewards::BoxMessage(13, drawn);
    EXPECT_TRUE(twelve.rfind("获得 13 个物品:\n", 0) == 0);
    EXPECT_TRUE(twelve.ends_with(" 2 个\n......"));
    EXPECT_EQ(twelve.find("3000002"), std::string::npos);
}

// ---------------------------------------------------------------- seeded box openings

class RewardBoxTest : public ItemUseTest {
protected:
    static bool Unique(int id) {
        const auto& u = RandomRewards::UniqueList();
        return std::find(u.begin(), u.end(), id) != u.end();
    }
    // Counts entries, so several pieces of one unique item would count as one.
    static int UniquesHeld() {
        int n = 0;
        for (const auto& i : GameData::Get().PackageItems) n += Unique(i.Id) ? 1 : 0;
        return n;
    }
};

// A box of this level gives three items, so three boxes give 3 x 3 = 9 pieces, however many
// entries they merge into.
TEST_F(RewardBoxTest, ThreeBoxesOfLevelTwelveGiveNineItemsWhateverMerges) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        eng::Random::Seed(seed);
        GameData::Get().PackageItems.clear();
        gc().rewards().OpenRewardBoxes(12, 3);
        Run(0.1f);
        EXPECT_EQ(Pieces(), 9) << seed;
        EXPECT_EQ(TipsText().rfind("获得 9 个物品:", 0), 0u) << TipsText();
        EXPECT_EQ(UniquesHeld(), 0) << "only the last level gives a unique item";
        while (Active("ConfirmBtn")) ASSERT_TRUE(Click("ConfirmBtn", 0.5f));
    }
}

// The last level's box gives four pieces, and exactly one of them is from the unique list.
TEST_F(RewardBoxTest, TheLastLevelsBoxHoldsOneUniqueItem) {
    for (uint32_t seed : {4u, 5u, 6u}) {
        eng::Random::Seed(seed);
        GameData::Get().PackageItems.clear();
        gc().rewards().OpenRewardBoxes(15, 1);
        EXPECT_EQ(Pieces(), 4) << seed;
        EXPECT_EQ(UniquesHeld(), 1) << seed;
    }
}

// A unique item can be refused because it is in the backpack, because it is carried, because its
// pet is owned or because another item rules it out. The rows combine these reasons until no
// candidate is left.
TEST_F(RewardBoxTest, EveryRefusedCandidateLeavesTheBoxWithoutAUniqueItem) {
    const struct {
        const char* what;
        std::function<void()> hold;
    } cases[] = {
        {"each candidate held",
         [] {
             for (int id : RandomRewards::UniqueList()) GameData::Get().PackageItems.push_back(ItemRecord::CreateItem(id, 1));
         }},
        {"the letters refused by the Shift item, both pets owned, the music item carried",
         [] {
             // This one item is enough to refuse all the letters, so none of them has to be held
             // here.
             GameData::Get().PackageItems.push_back(ItemRecord::CreateItem(2000207, 1));
             GameData::Get().Pets = {0, 1};
             GameData::Get().SelfItems.push_back(ItemRecord::CreateItem(2000121, 1));
         }},
        {"the hatched eggs held, the letters and the music item carried",
         [] {
             GameData::Get().PackageItems.push_back(ItemRecord::CreateItem(2000012, 1));
             GameData::Get().PackageItems.push_back(ItemRecord::CreateItem(2000014, 1));
             for (int id : {2000201, 2000202, 2000203, 2000204, 2000205})
                 GameData::Get().PackageItems.push_back(ItemRecord::CreateItem(id, 1));
             // Placed in SelfItems and not in the backpack, so the refusal has to look at carried
             // items as well.
             GameData::Get().SelfItems.push_back(ItemRecord::CreateItem(2000121, 1));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameData::Get().PackageItems.clear();
        GameData::Get().SelfItems.clear();
        GameData::Get().Pets.clear();
        c.hold();
        const std::vector<ItemRecord> before = GameData::Get().PackageItems;
        const int piecesBefore = Pieces();
        eng::Random::Seed(7);
        gc().rewards().OpenRewardBoxes(15, 1);
        // The box does not shrink when nothing unique can be given: it still yields four pieces,
        // as many as a box with a unique item.
        EXPECT_EQ(Pieces() - piecesBefore, 4);
        // A count of 2 would mean that the box gave out a unique item already held.
        for (const auto& held : GameData::Get().PackageItems)
            if (Unique(held.Id)) { EXPECT_EQ(held.Count, 1) << held.Id; }
    }
}

}  // namespace
