/*
 * Runs the save manager against a real file on disk and checks what gets written, how the state of
 * that file is classified at start, and how a damaged or wrongly versioned file is recovered from.
 * The usual path is to make or damage a file, call Restart, ask CheckSave, and then load, restore,
 * delete or begin a new game. The tests change the shared game data directly and then call the
 * matching Save method. The order of saves and backups therefore decides which coin count comes
 * back later.
 */
#include "data/SaveLoadManager.h"

#include <fstream>

#include "ManagerFixture.h"
#include "data/ItemList.h"

namespace {

class SaveLoadManagerTest : public ManagerFixture {
protected:
    // Opening with trunc drops the whole old content, so no valid part of the save is left. The
    // stream is a temporary that closes at the end of the statement, so the text is in the file
    // before the caller goes on.
    void Damage(const std::filesystem::path& p) { std::ofstream(p, std::ios::trunc) << "not a save"; }
    std::filesystem::path SavePath() const { return SaveConfig::Get().SavePath(); }
};

TEST_F(SaveLoadManagerTest, TheInstanceIsTheLiveManager) {
    EXPECT_EQ(SaveLoadManager::Instance(), manager);
    eng::GameObject::DestroyImmediate(&manager->gameObject());
    EXPECT_EQ(SaveLoadManager::Instance(), nullptr);
    // DestroyImmediate has left the old pointer dangling, so the fixture's manager is replaced
    // before anything else uses it.
    manager = NewManager();
}

TEST_F(SaveLoadManagerTest, AFirstStartMakesANewGameWithAVersionedBackup) {
    ASSERT_TRUE(manager->HasNoSaveFile());
    EXPECT_EQ(manager->CheckSave().kind, SaveCheck::Kind::NoSave);
    manager->NewGame();

    // A second SaveFile on the same path and options reads what reached the disk, so the checks
    // below do not depend on the manager's own memory.
    eng::SaveFile fileOnDisk(SavePath(), SaveConfig::Get().Options());
    EXPECT_EQ(fileOnDisk.Get<eng::IntArrayList>("PlayerData"), (eng::IntArrayList{{0, 0, 1, 0, 0, 1000, 0, 0}}));
    EXPECT_EQ(fileOnDisk.Get<int>("CurPlayerIndex"), 0);
    EXPECT_EQ(fileOnDisk.Get<int>("DataVersion"), 0);
    // An item is stored as its id followed by its count, so a new game owns one piece of 4000001.
    EXPECT_EQ(fileOnDisk.Get<eng::IntArrayList>("PackageItems"), (eng::IntArrayList{{4000001, 1}}));
    EXPECT_EQ(fileOnDisk.Get<eng::IntArrayList>("LevelData")->size(), 3u);
    EXPECT_EQ(fileOnDisk.Get<eng::IntArrayList>("StoreItems"), eng::IntArrayList{});  // no limited stock
    EXPECT_FALSE(fileOnDisk.Has("ChessData"));
    // The backup is taken after the version went in, so it passes the check too.
    auto backup = fileOnDisk.ReadBackup();
    ASSERT_TRUE(backup);
    EXPECT_EQ(backup->at("DataVersion"), eng::SaveValue(0));

    EXPECT_EQ(data().Characters.at(0).Name, "Tomble");
    EXPECT_EQ(data().StoreItems.size(), 24u);
    EXPECT_EQ(data().StoreItems.front().Id, 1101000);
    // The size together with the first, a middle and the last id pins the order of the list
    // without spelling out all 24 entries.
    EXPECT_EQ(data().StoreItems[11].Id, 1211020);
    EXPECT_EQ(data().StoreItems.back().Id, 2000300);
    ASSERT_EQ(data().CraftItems.size(), 12u);
    EXPECT_EQ(data().CraftItems[0].Id, 1102000);
    EXPECT_EQ(data().CraftItems[0].Count, -1);
    EXPECT_EQ(*data().CraftItems[0].CraftParts, (CraftPartList{{1101000, 1}, {3000001, 1}}));
    EXPECT_TRUE(eng::Log::Contains("背包物品添加：初始礼包 | 1"));
    EXPECT_TRUE(eng::Log::Contains("备份"));
    EXPECT_EQ(manager->CheckSave().kind, SaveCheck::Kind::Ok);
}

TEST_F(SaveLoadManagerTest, TheGameSurvivesARestart) {
    manager->NewGame();
    data().Characters[0].Coins = 1234;
    data().Chess.Wins = 7;
    manager->SavePlayerData();
    manager->SaveChessData();
    ItemList::AddMerged(data().PackageItems, ItemRecord::CreateItem(3100001, 1), 3);
    manager->SavePackageItems();
    Restart();
    // Wiping the chess data in memory means that the 7 wins checked below can come only from the
    // file.
    data().Chess = {};
    manager->LoadAll();
    EXPECT_EQ(data().Characters.at(0).Coins, 1234);
    EXPECT_EQ(data().Chess.Wins, 7);
    // Two entries are the one from the new game and the 3100001 stack added before the restart.
    EXPECT_EQ(data().PackageItems.size(), 2u);
    EXPECT_EQ(data().Levels.size(), 16u);
    EXPECT_EQ(data().StoreItems.size(), 24u);
    EXPECT_EQ(data().CraftItems.size(), 12u);
}

TEST_F(SaveLoadManagerTest, VersionQuestionsByWhatIsStored) {
    struct Case {
        // An empty optional leaves the version key out of the file. That reads as -1, which is
        // below the required 0, so this case gets the same "smaller" message as a stored -2.
        std::optional<int> stored;
        int found;
        const char* message;
    } cases[] = {
        {std::nullopt, -1, "本地存档版本-1小于当前游戏所需存档版本0。\n是否清除所有存档？"},
        {3, 3, "本地存档版本3大于当前游戏所需存档版本0。\n是否清除所有存档？"},
        {-2, -2, "本地存档版本-2小于当前游戏所需存档版本0。\n是否清除所有存档？"},
    };
    for (const auto& c : cases) {
        manager->File().Delete();
        // Storing some other key makes this a save with content but no version. It is then judged
        // a version mismatch and not a missing save.
        manager->File().Set("Pets", eng::IntList{});
        if (c.stored) manager->File().Set("DataVersion", *c.stored);
        // None of the cases expects 99, so the check on found proves that the call fills it in
        // even when it returns false.
        int found = 99;
        eng::Log::Clear();
        EXPECT_FALSE(manager->CheckDataVersion(found));
        EXPECT_EQ(found, c.found);
        EXPECT_TRUE(eng::Log::Contains("存档版本错误"));
        SaveCheck check = manager->CheckSave();
        EXPECT_EQ(check.kind, SaveCheck::Kind::VersionMismatch);
        EXPECT_EQ(check.foundVersion, c.found);
        EXPECT_EQ(check.message, c.message);
    }
    // The last case left -2 in the file. Saving the version overwrites it with 0, and the same
    // check then passes.
    manager->SaveDataVersion();
    int found = 99;
    EXPECT_TRUE(manager->CheckDataVersion(found));
    EXPECT_EQ(found, 0);
    EXPECT_TRUE(eng::Log::Contains("存档版本正确"));
}

TEST_F(SaveLoadManagerTest, ADamagedSaveIsNotAVersionMismatchAndOffersAGoodBackup) {
    manager->NewGame();
    // NewGame has already taken its backup when these 50 coins are saved. The backup still holds
    // 0, and that is the number expected after the restore.
    data().Characters[0].Coins = 50;
    manager->SavePlayerData();
    Damage(SavePath());
    Restart();

    int found = 5;
    EXPECT_FALSE(manager->CheckDataVersion(found));
    EXPECT_EQ(found, -1);
    // A file that can't be read also gives -1, as a missing version does, so the log and the
    // check's kind are what tell the two apart.
    EXPECT_FALSE(eng::Log::Contains("存档版本错误"));
    SaveCheck check = manager->CheckSave();
    EXPECT_EQ(check.kind, SaveCheck::Kind::Unreadable);
    EXPECT_TRUE(check.backupUsable);
    EXPECT_EQ(check.message, "存档文件已损坏，无法读取。\n是否从备份恢复存档？");

    ASSERT_TRUE(manager->RestoreBackup());
    // Restoring moves the damaged file aside under an added suffix, so its bytes are still there
    // afterwards.
    EXPECT_TRUE(std::filesystem::exists(SavePath().string() + ".unreadable"));
    manager->LoadAll();
    EXPECT_EQ(data().Characters.at(0).Coins, 0);  // as of the backup
    EXPECT_EQ(manager->CheckSave().kind, SaveCheck::Kind::Ok);
}

TEST_F(SaveLoadManagerTest, ADamagedSaveWithoutAGoodBackupOffersANewGameAndKeepsTheFile) {
    manager->NewGame();
    Damage(SavePath());
    Damage(manager->File().BackupPath());
    Restart();
    SaveCheck check = manager->CheckSave();
    EXPECT_EQ(check.kind, SaveCheck::Kind::Unreadable);
    EXPECT_FALSE(check.backupUsable);
    EXPECT_FALSE(manager->CreateBackup());  // a damaged file never becomes the backup

    manager->NewGame();
    EXPECT_TRUE(std::filesystem::exists(SavePath().string() + ".unreadable"));
    EXPECT_EQ(manager->CheckSave().kind, SaveCheck::Kind::Ok);
}

TEST_F(SaveLoadManagerTest, ABackupWithTheWrongVersionIsNotOffered) {
    manager->File().Set("DataVersion", 3);
    // The file is readable here, so it is backed up with version 3 in it. The backup then fails on
    // its version and not on its format.
    manager->CreateBackup();
    Damage(SavePath());
    Restart();
    EXPECT_FALSE(manager->CheckSave().backupUsable);
}

TEST_F(SaveLoadManagerTest, DeleteSaveThenRestartIsLikeAFirstStart) {
    manager->NewGame();
    data().Characters[0].Coins = 900;
    manager->SavePlayerData();
    manager->File().Set("DataVersion", 3);
    manager->DeleteSave();
    Restart();
    // The result is Ok and not NoSave, so DeleteSave must leave a fresh save with the right
    // version behind and not just an empty place.
    EXPECT_EQ(manager->CheckSave().kind, SaveCheck::Kind::Ok);
    manager->LoadAll();
    EXPECT_EQ(data().Characters.at(0).Coins, 0);
    EXPECT_EQ(data().PackageItems.size(), 1u);
}

TEST_F(SaveLoadManagerTest, DeleteSaveOfADamagedFileKeepsItAside) {
    Damage(SavePath());
    Restart();
    manager->DeleteSave();
    EXPECT_TRUE(std::filesystem::exists(SavePath().string() + ".unreadable"));
    EXPECT_EQ(manager->CheckSave().kind, SaveCheck::Kind::Ok);
}

TEST_F(SaveLoadManagerTest, RestoreReplacesTheFileAndBacksTheRestoredFileUp) {
    manager->NewGame();
    data().Characters[0].Coins = 10;
    manager->SavePlayerData();
    manager->CreateBackup();
    // Saving 20 coins does not touch the backup taken at 10, so the restore has to bring 10 back.
    data().Characters[0].Coins = 20;
    manager->SavePlayerData();
    ASSERT_TRUE(manager->RestoreBackup());
    Restart();
    manager->LoadAll();
    EXPECT_EQ(data().Characters.at(0).Coins, 10);
    auto backup = manager->File().ReadBackup();
    ASSERT_TRUE(backup);
    EXPECT_EQ(*backup, manager->File().Values());
}

}  // namespace
