/*
 * Tests how each save key is laid out in the file and what loading does with data that is missing,
 * short or out of range. A round trip fills data(), saves, often checks the raw numbers in file(),
 * calls Restart() and loads again. Restart() drops the game state but the stored file has to
 * survive it, so whatever comes back was read from the file. Other tests write raw arrays with
 * file().Set and look at the repaired state and the log. Wishes also depend on the local clock,
 * which the tests set where the date matters.
 */
#include <functional>

#include "ManagerFixture.h"
#include "data/ItemList.h"
#include "data/SaveKeys.h"
#include "data/SaveLoadManager.h"
#include "data/TextColors.h"

namespace {

using SaveKeysTest = ManagerFixture;

TEST_F(SaveKeysTest, PlayerDataRoundTripsEveryField) {
    CharacterInfo c{2, "", 100, 3, 1, 4500, 5000, 85, 3};
    data().Characters = {{2, c}, {5, CharacterInfo{5, "", 1, 1, 0, 0, 1000, 0, 0}}};
    data().CurPlayerIndex = 2;
    ASSERT_TRUE(manager->SavePlayerData());
    // The stored order is id, coins, hearts, extra hearts, growth, needed growth, maximum energy,
    // mood. The name isn't stored, so it is left empty in the test data too.
    EXPECT_EQ(file().Get<eng::IntArrayList>("PlayerData")->at(0),
              (std::vector<int>{2, 100, 3, 1, 4500, 5000, 85, 3}));
    Restart();
    manager->LoadPlayerData();
    ASSERT_EQ(data().Characters.size(), 2u);
    const CharacterInfo& back = data().Characters.at(2);
    EXPECT_EQ(std::vector<int>({back.Id, back.Coins, back.Hearts, back.ExtraHearts, back.Growth,
                                back.NeededGrowth, back.MaxEnergy, back.Mood}),
              (std::vector<int>{2, 100, 3, 1, 4500, 5000, 85, 3}));
    EXPECT_EQ(back.Name, "");
    EXPECT_EQ(data().CurPlayerIndex, 2);
}

TEST_F(SaveKeysTest, StoredCharactersThatAreNoneOrAllShortGiveTheStarterCharacter) {
    for (const eng::IntArrayList& stored :
         {eng::IntArrayList{}, eng::IntArrayList{{3, 100, 2}, {}}}) {
        SCOPED_TRACE(stored.size());
        eng::Log::Clear();
        file().Set("PlayerData", stored);
        // Emptied so that the single character found afterwards must come from the load.
        data().Characters.clear();
        manager->LoadPlayerData();
        ASSERT_EQ(data().Characters.size(), 1u);
        EXPECT_EQ(data().CurrentCharacter()->Hearts, 1);
        EXPECT_EQ(data().CurrentCharacter()->Id, 0);
        EXPECT_TRUE(eng::Log::Contains("存档中没有可用的角色，已使用默认角色"));
    }
}

TEST_F(SaveKeysTest, WithoutCharactersNothingIsWrittenAndThePlayerIsTold) {
    std::string shown;
    manager->ShowError = [&](const std::string& text) { shown = text; };
    data().CurPlayerIndex = 3;
    EXPECT_FALSE(manager->SavePlayerData());
    EXPECT_EQ(shown, "存档错误: PlayerData null");
    // The index must not be written either. Otherwise the file would name character 3 as current
    // without holding any character.
    EXPECT_FALSE(file().Has("CurPlayerIndex"));
    EXPECT_FALSE(file().Has("PlayerData"));
}

TEST_F(SaveKeysTest, TheFirstCharacterOfAnIdWinsAndShortArraysAreSkipped) {
    // Arrays one and two share id 1 and differ in coins, 10 against 99, so the coins tell which
    // was kept. The third has only two numbers.
    file().Set(
        "PlayerData",
        eng::IntArrayList{{1, 10, 1, 0, 0, 1000, 0, 0}, {1, 99, 1, 0, 0, 1000, 0, 0}, {4, 5}});
    file().Set("CurPlayerIndex", 1);
    manager->LoadPlayerData();
    ASSERT_EQ(data().Characters.size(), 1u);
    EXPECT_EQ(data().Characters.at(1).Coins, 10);
    EXPECT_TRUE(eng::Log::Contains("角色数据长度不足，已跳过（长度 2）"));
}

TEST_F(SaveKeysTest, ACurrentIndexWithoutItsCharacterFallsBackToTheFirst) {
    file().Set("PlayerData", eng::IntArrayList{{6, 10, 1, 0, 0, 1000, 0, 0}});
    file().Set("CurPlayerIndex", 9);
    manager->LoadPlayerData();
    // Id 9 isn't among the stored characters, so the index moves to 6, the first that is.
    // CurrentCharacter() depends on the index naming a character that exists.
    EXPECT_EQ(data().CurPlayerIndex, 6);
    EXPECT_TRUE(eng::Log::Contains("当前角色 9 不存在"));
}

TEST_F(SaveKeysTest, MissingPlayerDataLeavesTheCharactersAndZeroesTheIndex) {
    data().Characters[3].Id = 3;
    data().CurPlayerIndex = 3;
    manager->LoadPlayerData();
    // The index is reset even though character 3 is still in the map, so after this path the index
    // may name no character.
    EXPECT_EQ(data().CurPlayerIndex, 0);
    EXPECT_EQ(data().Characters.size(), 1u);
    EXPECT_TRUE(eng::Log::Contains("没有角色信息"));
}

TEST_F(SaveKeysTest, LevelsLockedInBothModesAreNotStoredAndComeBackAsDefaults) {
    data().Levels = LevelInfo::BuildDefaultLevelTable();
    data().Levels[1].ClearCount = 4;
    data().Levels[4].Passed = 2;  // locked in both modes
    data().Levels[5].SimpleUnlocked = 1;
    data().Levels[5].SimpleClearCount = 9;
    manager->SaveLevelData();
    auto stored = file().Get<eng::IntArrayList>("LevelData");
    // Levels 0, 1 and 2 are open by default and level 5 is open in simple mode, which makes four
    // arrays and puts level 5 at position 3.
    ASSERT_EQ(stored->size(), 4u);
    EXPECT_EQ(stored->at(3), (std::vector<int>{5, 0, 0, 0, 0, 0, 1, 0, 9}));
    Restart();
    manager->LoadLevelData();
    EXPECT_EQ(data().Levels.size(), 16u);
    EXPECT_EQ(data().Levels[1].ClearCount, 4);
    // The 2 set on locked level 4 is lost: the level wasn't stored, and loading starts from the
    // default table.
    EXPECT_EQ(data().Levels[4].Passed, 0);
    EXPECT_EQ(data().Levels[5].SimpleClearCount, 9);
    EXPECT_EQ(data().Levels[5].Name, "水路通行");
}

TEST_F(SaveKeysTest, LevelArraysSetOnlyTheFieldsTheyHold) {
    // After the id come best grade and unlocked, the clear count is at position 4 and the simple
    // best grade at position 5. Three numbers are the fewest accepted, so {8, 1} is skipped.
    // Fields beyond the end of an accepted array keep their defaults, and 99 is no level.
    file().Set("LevelData", eng::IntArrayList{{7, 2, 1}, {3, 1, 1, 1, 6, 2}, {8, 1}, {99, 1, 1}});
    manager->LoadLevelData();
    EXPECT_EQ(data().Levels[7].BestGrade, 2);
    EXPECT_EQ(data().Levels[7].Unlocked, 1);
    EXPECT_EQ(data().Levels[7].SimpleUnlocked, 0);
    EXPECT_EQ(data().Levels[3].ClearCount, 6);
    EXPECT_EQ(data().Levels[3].SimpleBestGrade, 2);
    EXPECT_EQ(data().Levels[3].SimpleUnlocked, 0);
    EXPECT_EQ(data().Levels[8].Unlocked, 0);
    // Uses count() because operator[] would create the level it is looking for.
    EXPECT_EQ(data().Levels.count(99), 0u);
    EXPECT_TRUE(eng::Log::Contains("关卡数据长度不足，已跳过（长度 2）"));
}

TEST_F(SaveKeysTest, MissingLevelDataGivesTheDefaultTable) {
    manager->LoadLevelData();
    EXPECT_EQ(data().Levels.size(), 16u);
    EXPECT_EQ(data().Levels[2].Unlocked, 1);
    EXPECT_TRUE(eng::Log::Contains("没有关卡信息"));
}

TEST_F(SaveKeysTest, ItemListsKeepIdAndCountAndClampToMaxCount) {
    // The three item lists follow the same rules, so each row supplies its key, list, functions
    // and log text to one shared run of steps.
    struct ListKey {
        const char* key;
        // A pointer to a member isn't tied to one GameData object, so it stays usable after
        // Restart() resets the data.
        std::vector<ItemRecord> GameData::*list;
        std::function<void(SaveKeys&)> save;
        std::function<void(SaveKeys&)> load;
        const char* missingLog;
    } keys[] = {
        {"PackageItems", &GameData::PackageItems, [](SaveKeys& s) { s.SavePackageItems(); },
         [](SaveKeys& s) { s.LoadPackageItems(); }, "没有背包信息"},
        {"SelfItems", &GameData::SelfItems, [](SaveKeys& s) { s.SaveSelfItems(); },
         [](SaveKeys& s) { s.LoadSelfItems(); }, "没有随身物品信息"},
        {"CreatItemParts", &GameData::CreatItemParts, [](SaveKeys& s) { s.SaveCreatItemParts(); },
         [](SaveKeys& s) { s.LoadCreatItemParts(); }, "没有制造物品信息"},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        Restart();
        eng::Log::Clear();
        // Nothing has been saved under this key yet, so the first load has to report it missing.
        k.load(*manager);
        EXPECT_TRUE(eng::Log::Contains(k.missingLog));
        (data().*k.list) = {ItemRecord::CreateItem(3000001, 50),
                            ItemRecord::CreateItem(2000011, 1)};
        k.save(*manager);
        // Replaces what was just saved with the same ids but five eggs, above their limit of one,
        // and an array too short to hold an id and a count.
        file().Set(k.key, eng::IntArrayList{{3000001, 50}, {2000011, 5}, {7}});
        Restart();
        (data().*k.list) = {ItemRecord::CreateItem(1, 1)};
        k.load(*manager);
        const auto& list = data().*k.list;
        // The item placed in the list before loading must be gone: a load replaces the list rather
        // than adding to it. The short array is dropped, which leaves two.
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[0].Count, 50);  // no limit
        EXPECT_EQ(list[0].FullName, "糖");
        EXPECT_EQ(list[1].Count, 1);  // one may own at most one egg
    }
}

TEST_F(SaveKeysTest, ALimitedItemTakenOutOfTheStoreStaysOutAfterARestart) {
    manager->BuildDefaultStore();
    ItemList::AddMerged(data().StoreItems, ItemRecord::CreateItem(2000125, 1), 2);
    manager->SaveStoreItems();
    // The limited item was added last, so this removes it.
    data().StoreItems.pop_back();  // only unlimited items are left
    manager->SaveStoreItems();
    // An empty list must really be written. If saving were skipped when no limited stock is left,
    // the earlier entry for 2000125 would remain in the file and the item would return after a
    // restart.
    EXPECT_EQ(file().Get<eng::IntArrayList>("StoreItems"), eng::IntArrayList{});
    EXPECT_TRUE(eng::Log::Contains("存储商店信息"));
    Restart();
    manager->LoadStoreItems();
    EXPECT_EQ(data().StoreItems.size(), 24u);
    EXPECT_EQ(ItemList::Find(data().StoreItems, 2000125), nullptr);
}

TEST_F(SaveKeysTest, StoredStockIsMergedIntoTheDefaultStore) {
    manager->BuildDefaultStore();
    ASSERT_EQ(data().StoreItems.size(), 24u);
    // Default stock has a count of -1 for unlimited. Setting 3 makes this item limited, and only
    // limited stock goes into the file.
    ItemList::Find(data().StoreItems, 2000401)->Count = 3;
    // The last argument is the amount added: the stored count is 2, not the 1 the item was created
    // with.
    ItemList::AddMerged(data().StoreItems, ItemRecord::CreateItem(2000125, 1), 2);
    manager->SaveStoreItems();
    EXPECT_EQ(file().Get<eng::IntArrayList>("StoreItems"),
              (eng::IntArrayList{{2000401, 3}, {2000125, 2}}));
    Restart();
    manager->LoadStoreItems();
    // Of the two stored entries, 2000401 updates an existing default item and 2000125 is appended,
    // so 24 becomes 25.
    ASSERT_EQ(data().StoreItems.size(), 25u);
    EXPECT_EQ(ItemList::Find(data().StoreItems, 2000401)->Count, 3);
    EXPECT_EQ(data().StoreItems.back().Id, 2000125);
    EXPECT_EQ(ItemList::Find(data().StoreItems, 1101000)->Count, -1);
}

TEST_F(SaveKeysTest, RecipesStoreTheirKindsAndDropUnknownOnes) {
    data().Recipes = {*RecipeInfo::NewRecipe(2), *RecipeInfo::NewRecipe(0)};
    manager->SaveRecipes();
    EXPECT_EQ(file().Get<eng::IntList>("Recipes"), (eng::IntList{2, 0}));
    // Kind 7 doesn't exist and is left out, so the recipes for 2 and 1 move together and keep
    // their order.
    file().Set("Recipes", eng::IntList{2, 7, 1});
    Restart();
    manager->LoadRecipes();
    ASSERT_EQ(data().Recipes.size(), 2u);
    EXPECT_EQ(data().Recipes[0].Name, "百变染色剂");
    EXPECT_EQ(data().Recipes[1].SpriteId, 2000301);
}

TEST_F(SaveKeysTest, OilRoundTripsThroughItsFiveArrays) {
    // The round time and the rules flag are static members, not part of data().Oil, but are saved
    // under the same key. Only year, month, day and hour are stored, so the time used here is a
    // full hour.
    OilMarketInfo::RoundTime = eng::DateTime(2024, 5, 20, 13, 0, 0);
    OilMarketInfo::RulesSeen = 1;
    data().Oil.Prices = {500, 480, 530};
    data().Oil.BoughtPerSlot = {1, 2, 3, 0, 0, 0};
    data().Oil.Holding = 6;
    data().Oil.Sold = 11;
    data().Oil.Cost = 22;
    data().Oil.Profit = -11;
    data().Oil.Balance = -300;
    manager->SaveOil();
    // The five arrays are the round time, a pair whose second number is the rules flag, the
    // prices, the amounts bought per slot, and the sums in the order holding, sold, cost, profit,
    // balance.
    EXPECT_EQ(file().Get<eng::IntArrayList>("Oil"), (eng::IntArrayList{{2024, 5, 20, 13},
                                                                       {0, 1},
                                                                       {500, 480, 530},
                                                                       {1, 2, 3, 0, 0, 0},
                                                                       {6, 11, 22, -11, -300}}));
    Restart();
    manager->LoadOil();
    EXPECT_EQ(OilMarketInfo::RoundTime, eng::DateTime(2024, 5, 20, 13, 0, 0));
    EXPECT_EQ(OilMarketInfo::RulesSeen, 1);
    EXPECT_EQ(data().Oil.Prices, (std::vector<int>{500, 480, 530}));
    EXPECT_EQ(data().Oil.BoughtPerSlot[2], 3);
    EXPECT_EQ(data().Oil.Sold, 11);
    EXPECT_EQ(data().Oil.Cost, 22);
    EXPECT_EQ(data().Oil.Balance, -300);
}

TEST_F(SaveKeysTest, OilThatDoesNotFitItsLayoutIsSkipped) {
    const eng::IntArrayList bad[] = {
        {{2024, 5, 20, 13}, {0, 1}, {}, {0, 0, 0, 0, 0, 0}},               // four arrays
        {{2024, 5, 20}, {0, 1}, {}, {0, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 5}},  // short time
        {{2024, 5, 20, 13}, {0, 1}, {}, {}, {1, 2, 3}},                    // short sums
        {{2024, 13, 20, 13}, {0, 1}, {}, {}, {1, 2, 3, 4, 5}},             // no such month
    };
    for (const auto& arrays : bad) {
        // A marker that appears in none of the rows. Those with a sums array start it with 1, so a
        // partly applied load would change the holding.
        data().Oil.Holding = 42;
        file().Set("Oil", arrays);
        manager->LoadOil();
        EXPECT_EQ(data().Oil.Holding, 42);
    }
    // More than six bought values keep the first six.
    file().Set("Oil", eng::IntArrayList{
                          {2024, 5, 20, 13}, {0, 0}, {}, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5}});
    manager->LoadOil();
    // The seventh value is dropped and the sixth, at index 5, stays. A list that is too long is
    // cut, while the short arrays above cause the whole key to be skipped.
    EXPECT_EQ(data().Oil.BoughtPerSlot[5], 6);
    EXPECT_EQ(data().Oil.Holding, 1);
}

TEST_F(SaveKeysTest, OilDealAndSmallKeysRoundTrip) {
    data().AddOilDeal(eng::DateTime(2024, 5, 20, 11, 0, 0), 5, 2500, -40);
    data().PlayerColor = eng::Color(0.5f, 0.25f, 1, 1);
    data().HatchSteps = {{2000011, 700}};
    data().NewCompletedTask = {25, 8};
    data().Pets = {1};
    data().LastMoodTime = eng::DateTime(2024, 5, 19, 9, 8, 7);
    data().Chess = {9, 7, 2, 3};
    auto batch = file().BeginBatch();
    manager->SaveOilDeal();
    manager->SavePlayerColor();
    manager->SaveHatchSteps();
    manager->SaveNewCompletedTask();
    manager->SavePets();
    manager->SaveLastMoodTime();
    manager->SaveChessData();
    // The batch is ended before Restart(), which destroys the manager whose file it was opened on.
    batch.End();
    // A copy rather than a reference, because Restart() resets the data that it is compared with.
    const GameData saved = data();
    Restart();
    manager->LoadOilDeal();
    manager->LoadPlayerColor();
    manager->LoadHatchSteps();
    manager->LoadNewCompletedTask();
    manager->LoadPets();
    manager->LoadLastMoodTime();
    manager->LoadChessData();
    EXPECT_EQ(data().OilDeal, saved.OilDeal);
    EXPECT_EQ(data().PlayerColor, saved.PlayerColor);
    EXPECT_EQ(data().HatchSteps, saved.HatchSteps);
    EXPECT_EQ(data().NewCompletedTask, saved.NewCompletedTask);
    EXPECT_EQ(data().Pets, saved.Pets);
    EXPECT_EQ(data().LastMoodTime, saved.LastMoodTime);
    EXPECT_EQ(data().Chess, saved.Chess);
    EXPECT_TRUE(eng::Log::Contains("读取颜色成功"));
}

TEST_F(SaveKeysTest, MissingKeysLeaveTheirFieldsAndSayWhatWasMissing) {
    // Every field gets a value that a reset would change, so a load that cleared its field on a
    // missing key would be noticed. This differs from levels and the current character index,
    // which do fall back to defaults.
    data().Oil.Holding = 3;
    data().OilDeal = {{"1", "2", "3", "4"}};
    data().HatchSteps = {{1, 2}};
    data().NewCompletedTask = {5};
    data().Pets = {0};
    data().Recipes = {*RecipeInfo::NewRecipe(1)};
    data().Chess.Wins = 7;
    data().PlayerColor = eng::Color(0, 1, 0, 1);
    data().Want.WantKind = 1;
    const GameData before = data();
    manager->LoadOil();
    manager->LoadOilDeal();
    manager->LoadHatchSteps();
    manager->LoadNewCompletedTask();
    manager->LoadPets();
    manager->LoadRecipes();
    manager->LoadChessData();
    manager->LoadPlayerColor();
    manager->LoadLastMoodTime();
    manager->LoadWant();
    EXPECT_EQ(data().Oil.Holding, 3);
    EXPECT_EQ(data().OilDeal, before.OilDeal);
    EXPECT_EQ(data().HatchSteps, before.HatchSteps);
    EXPECT_EQ(data().NewCompletedTask, before.NewCompletedTask);
    EXPECT_EQ(data().Pets, before.Pets);
    EXPECT_EQ(data().Recipes, before.Recipes);
    EXPECT_EQ(data().Chess, before.Chess);
    EXPECT_EQ(data().PlayerColor, before.PlayerColor);
    EXPECT_EQ(data().Want.WantKind, 1);
    for (const char* line :
         {"没有石油信息", "没有石油交易信息", "没有孵化信息", "没有新完成任务", "没有配方信息"})
        EXPECT_TRUE(eng::Log::Contains(line)) << line;
    // The success line may appear only when a colour was really read.
    EXPECT_FALSE(eng::Log::Contains("读取颜色成功"));
}

TEST_F(SaveKeysTest, AWishKeepsItsDayAndItsTextsAreRebuilt) {
    // Made yesterday at 11:20, due at 11:30; it is now 14:30.
    file().Set("Want", eng::IntList{1, 19, 11, 20, 19, 11, 30, 1201000, 0});
    manager->LoadWant();
    const WantInfo& w = data().Want;
    EXPECT_EQ(w.WantKind, 1);
    EXPECT_EQ(w.StartTime, eng::DateTime(2024, 5, 19, 11, 20, 0));
    EXPECT_EQ(w.DeadlineTime, eng::DateTime(2024, 5, 19, 11, 30, 0));
    EXPECT_EQ(w.WantedItemId, 1201000);
    EXPECT_EQ(w.IsDone, 0);
    const std::string name = TextColors::ColorText("Cool品牌有奖可乐", TextColors::Get().Red);
    // The texts aren't stored either. They are built again from the item's name, so they follow
    // any change to how colas are named.
    EXPECT_EQ(w.WantText, "想要喝" + name + "!");
    EXPECT_EQ(w.FailText, "因为没有喝到" + name + "，所以变得抑郁了！");
}

TEST_F(SaveKeysTest, AWishAcrossMidnightKeepsItsDeadlineOnTheNextDay) {
    // The second case crosses a month: on 1 June a stored day 31 can only mean 31 May, while the
    // deadline's day 1 is in June.
    struct Case {
        eng::DateTime now;
        eng::IntList stored;
        eng::DateTime start, deadline;
    } cases[] = {
        {eng::DateTime(2024, 5, 20, 23, 58, 0),
         {0, 20, 23, 55, 21, 0, 5, 1001100, 0},
         eng::DateTime(2024, 5, 20, 23, 55, 0),
         eng::DateTime(2024, 5, 21, 0, 5, 0)},
        {eng::DateTime(2024, 6, 1, 0, 2, 0),
         {0, 31, 23, 55, 1, 0, 5, 1001100, 0},
         eng::DateTime(2024, 5, 31, 23, 55, 0),
         eng::DateTime(2024, 6, 1, 0, 5, 0)},
        // Read two days later: still the old dates, so the wish has run out.
        {eng::DateTime(2024, 5, 23, 9, 0, 0),
         {0, 20, 23, 55, 21, 0, 5, 1001100, 0},
         eng::DateTime(2024, 5, 20, 23, 55, 0),
         eng::DateTime(2024, 5, 21, 0, 5, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now.ToString());
        // The clock has to be set before loading, since the missing month and year are derived
        // from it.
        SetLocalNow(c.now);
        file().Set("Want", c.stored);
        manager->LoadWant();
        EXPECT_EQ(data().Want.StartTime, c.start);
        EXPECT_EQ(data().Want.DeadlineTime, c.deadline);
    }
}

TEST_F(SaveKeysTest, AWishStartingLaterThanNowStartsNow) {
    // The clock was put back after the wish was made this evening.
    SetLocalNow(eng::DateTime(2024, 5, 21, 8, 0, 0));
    file().Set("Want", eng::IntList{0, 21, 23, 0, 21, 23, 10, 1001100, 0});
    manager->LoadWant();
    EXPECT_EQ(data().Want.StartTime, eng::DateTime(2024, 5, 21, 8, 0, 0));
    // The length of the wish is kept, not its stored deadline: 23:00 to 23:10 is ten minutes, so
    // it now ends at 08:10.
    EXPECT_EQ(data().Want.DeadlineTime, eng::DateTime(2024, 5, 21, 8, 10, 0));
}

TEST_F(SaveKeysTest, AnOpenWishOfAnUnknownKindOrForNoColaBecomesTheNoWishRecord) {
    const eng::IntList stored[] = {
        {2, 20, 14, 0, 20, 14, 10, 1001100, 0},  // kind 2
        {0, 20, 14, 0, 20, 14, 10, 2000101, 0},  // hot water is no cola
    };
    for (const auto& a : stored) {
        file().Set("Want", a);
        manager->LoadWant();
        // Kind -1 together with done set to 1 is the record for having no wish. Both must be set,
        // or the wish would still count as open.
        EXPECT_EQ(data().Want.WantKind, -1);
        EXPECT_EQ(data().Want.IsDone, 1);
    }
    // One message per refused wish, counted over both passes of the loop.
    EXPECT_EQ(eng::Log::Count("愿望数据无效"), 2u);
}

TEST_F(SaveKeysTest, NewCompletedTasksKeepEachKnownIdOnce) {
    file().Set("NewCompletedTask", eng::IntList{25, 2, 8, 25, 43, 12});
    manager->LoadNewCompletedTask();
    // The unknown ids 2 and 43 and the second 25 are dropped, each with its own log line, and the
    // rest keep their stored order.
    EXPECT_EQ(data().NewCompletedTask, (std::vector<int>{25, 8, 12}));
    EXPECT_EQ(eng::Log::Count("未知或重复"), 3u);
}

TEST_F(SaveKeysTest, TheNoWishRecordSurvivesARestart) {
    manager->SaveWant();
    Restart();
    // Changed on purpose so that the -1 expected below must come from the file and not from the
    // reset.
    data().Want.WantKind = 0;
    manager->LoadWant();
    EXPECT_EQ(data().Want.WantKind, -1);
    EXPECT_EQ(data().Want.IsDone, 1);
}

TEST_F(SaveKeysTest, ShortOrWrongWishAndChessArraysAreSkipped) {
    data().Chess.Wins = 7;
    file().Set("Want", eng::IntList{1, 2, 3});
    file().Set("ChessData", eng::IntList{1, 2});
    manager->LoadWant();
    manager->LoadChessData();
    // The short array leaves the wish as it was, which is still the no-wish record. The chess wins
    // keep their 7 in the same way.
    EXPECT_EQ(data().Want.WantKind, -1);
    EXPECT_EQ(data().Chess.Wins, 7);
    EXPECT_TRUE(eng::Log::Contains("愿望数据不完整"));
    EXPECT_TRUE(eng::Log::Contains("棋局数据长度不足"));
    // A key holding another type reads as missing.
    file().Set("Pets", std::string("zero"));
    manager->LoadPets();
    EXPECT_TRUE(data().Pets.empty());
}

}  // namespace
