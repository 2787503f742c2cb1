// When the save is missing, from a newer game, or cannot be written (a full
// disk, no permission), the player is told what happened and nothing is lost.
#include <sys/stat.h>

#include <cerrno>
#include <fstream>

#include "core/CommandConsole.h"
#include "engine/storage/FileIO.h"
#include "support/GameFixture.h"

namespace {

namespace fs = std::filesystem;
using eng::FileIO;

std::string Bytes(const fs::path& p) {
    if (!fs::exists(p)) return "<none>";
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Each test that begins with PlayAndBackUp has a save and a backup of 777 coins on disk and no
// running game. It then damages, patches or removes those files, starts the game again and checks
// both the message and the files.
class SaveTroubleTest : public GameFixture {
protected:
    fs::path save() const { return SaveConfig::Get().SavePath(); }
    fs::path backup() const { return save().string() + ".bak"; }

    // A game with 777 coins, backed up, then closed.
    void PlayAndBackUp() {
        // The coins are set before the save, and the save comes before the backup, so 777 stands
        // in both files. The world goes last, which leaves the files free to be altered before the
        // next start.
        Boot();
        character().Coins = 777;
        SaveLoadManager::Instance()->SavePlayerData();
        SaveLoadManager::Instance()->CreateBackup();
        world.reset();
    }
    // Back to a machine that never ran the game, for the next case of a table.
    void Forget() {
        // The old world is destroyed before its files and the two data singletons are cleared, so
        // nothing of the last case is still running on them. The fresh world comes last, for the
        // next case to boot in.
        world.reset();
        for (const auto& f : fs::directory_iterator(dir.path())) fs::remove(f.path());
        GameData::Reset();
        GameSettings::Reset();
        world = std::make_unique<eng::World>();
    }
    // Reads the second number of the first "PlayerData" row. A missing or empty list gives -1,
    // which can't be mistaken for the 0 coins of a new game.
    static int Coins(eng::SaveFile file) {
        auto players = file.Get<eng::IntArrayList>("PlayerData");
        return players && !players->empty() ? (*players)[0][1] : -1;
    }
    // Every message box now shown (one may open on top of another).
    static std::vector<std::string> BoxesShown() {
        // A message is recognised by its place in the tree, a text named "Content" directly under
        // "Viewport". The check is on the whole hierarchy, because a text inside a closed box can
        // still be active itself.
        std::vector<std::string> shown;
        for (auto* t : eng::GameObject::FindObjectsOfType<eng::Text>()) {
            const eng::Transform* parent = t->transform().parent();
            if (t->gameObject().name() == "Content" && parent && parent->gameObject().name() == "Viewport" &&
                t->gameObject().activeInHierarchy())
                shown.push_back(t->plainText());
        }
        return shown;
    }
    // Matches the whole text of a box, wherever it is among the open ones, for when two messages
    // are up together.
    static bool Shown(const std::string& text) {
        auto boxes = BoxesShown();
        return std::find(boxes.begin(), boxes.end(), text) != boxes.end();
    }
};

TEST_F(SaveTroubleTest, AMissingSaveOffersTheBackupFirstAndANewGameKeepsIt) {
    struct Case {
        const char* answer;
        const char* told;
        int coinsNow;
    };
    // Confirm restores the old 777 coins; close starts a new game with 0. The coins expected also
    // tell the checks below where the earlier game must now be.
    for (const Case c : {Case{"ConfirmBtn", "从备份恢复存档完毕，请重新进入游戏吧！", 777},
                         Case{"CloseBtn", "新存档已创建，请重新进入游戏吧！", 0}}) {
        SCOPED_TRACE(c.answer);
        PlayAndBackUp();
        fs::remove(save());
        // Read before the restart, because declining the backup moves it to a ".replaced" name and
        // the moved file has to match these bytes.
        const std::string oldBackup = Bytes(backup());
        Restart();
        EXPECT_EQ(TipsText(), "没有找到存档，但有一份完好的备份。\n是否从备份恢复存档？\n（关闭则开始新游戏，备份会另存一份）");
        EXPECT_FALSE(gc().startup().completed());
        ASSERT_TRUE(Click(c.answer));
        EXPECT_EQ(TipsText(), c.told);
        EXPECT_EQ(Coins(FileOnDisk()), c.coinsNow);
        // The earlier game is still there: as the backup, or kept beside it.
        const fs::path kept = c.coinsNow == 777 ? backup() : fs::path(backup().string() + ".replaced");
        // After a restore the backup must still decode to 777, so restoring may not use it up.
        // After a new game the same holds for the copy set aside, which is compared byte for byte
        // as well.
        EXPECT_EQ(Coins(eng::SaveFile(kept, SaveConfig::Get().Options())), 777);
        if (c.coinsNow == 0) { EXPECT_EQ(Bytes(kept), oldBackup); }
        Forget();
    }
}

TEST_F(SaveTroubleTest, AnAnswerWhoseWriteFailsSaysWhyAndChangesNothing) {
    // The states of the disk that lead to a question at start. Two have an unreadable save, with
    // and without a backup, one has a readable save of another data version, and one has only the
    // backup.
    enum class Disk { DamagedWithBackup, DamagedAlone, OtherVersion, MissingWithBackup };
    struct Case {
        Disk disk;
        const char* answer;
        const char* failed;
    };
    struct Fault {
        int error;
        const char* reason;
    };
    // Two write errors against four questions make eight runs. The answer's name picks the first
    // half of the message and the error number picks the second.
    for (const Fault fault : {Fault{ENOSPC, "磁盘空间不足"}, Fault{EROFS, "没有写入权限"}}) {
        for (const Case c : {Case{Disk::DamagedWithBackup, "ConfirmBtn", "从备份恢复存档失败"},
                             Case{Disk::DamagedAlone, "ConfirmBtn", "新存档创建失败"},
                             Case{Disk::OtherVersion, "ConfirmBtn", "存档清除失败"},
                             Case{Disk::MissingWithBackup, "CloseBtn", "新存档创建失败"}}) {
            SCOPED_TRACE(std::string(c.failed) + " / " + fault.reason);
            PlayAndBackUp();
            // PlayAndBackUp leaves both files in place, so each case only takes away or spoils
            // what its state calls for.
            if (c.disk == Disk::DamagedAlone) fs::remove(backup());
            if (c.disk == Disk::DamagedWithBackup || c.disk == Disk::DamagedAlone)
                std::ofstream(save(), std::ios::trunc) << "not a save";
            // The save stays readable and only its data version changes. The game expects 0, so 3
            // brings up the question about another version, not the one about damage.
            if (c.disk == Disk::OtherVersion) eng::SaveFile(save(), SaveConfig::Get().Options()).Set("DataVersion", 3);
            if (c.disk == Disk::MissingWithBackup) fs::remove(save());
            Restart();
            const std::string saveBefore = Bytes(save()), backupBefore = Bytes(backup());
            // The number of files catches what the two byte comparisons can't, such as a copy set
            // aside or a temporary file left behind by the failed write.
            const size_t filesBefore = std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator());

            // Switched on only now, so the start runs on a working disk and the answer is the
            // first thing to fail.
            FileIO::SimulateWriteFailure(fault.error);
            ASSERT_TRUE(Click(c.answer));
            EXPECT_EQ(TipsText(), std::string(c.failed) + "：" + fault.reason + "。\n存档没有改动，请重新进入游戏再试。");
            EXPECT_EQ(BoxesShown().size(), 1u) << "one box says it all";
            // Writing works again before the game quits. A late write at shutdown would therefore
            // succeed and change the files, and the comparisons below would see it.
            FileIO::SimulateWriteFailure(0);
            ASSERT_TRUE(Click("ConfirmBtn"));  // quits
            GameBoot::Shutdown();              // and the end writes nothing either

            EXPECT_EQ(Bytes(save()), saveBefore);
            EXPECT_EQ(Bytes(backup()), backupBefore);
            EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), filesBefore);
            Forget();
        }
    }
}

TEST_F(SaveTroubleTest, ClearingASaveOfAnotherVersionKeepsTheSaveAndItsBackupAside) {
    PlayAndBackUp();
    eng::SaveFile(save(), SaveConfig::Get().Options()).Set("DataVersion", 3);
    // Read after the version was patched, since the file set aside has to equal the patched save,
    // not the one first written.
    const std::string oldSave = Bytes(save()), oldBackup = Bytes(backup());
    Restart();
    ASSERT_TRUE(Click("ConfirmBtn"));
    EXPECT_EQ(TipsText(), "存档清除完毕，请重新进入游戏吧！");
    EXPECT_EQ(FileOnDisk().Get<int>("DataVersion"), 0);
    EXPECT_EQ(Coins(FileOnDisk()), 0);
    // Each file keeps its own name with ".replaced" added, so the save and its backup end up side
    // by side and neither overwrites the other.
    EXPECT_EQ(Bytes(save().string() + ".replaced"), oldSave);
    EXPECT_EQ(Bytes(backup().string() + ".replaced"), oldBackup);
}

TEST_F(SaveTroubleTest, ASaveOfANewerGameIsNamedSoAndKept) {
    PlayAndBackUp();
    std::string bytes = Bytes(save());
    // Raises the format version stored at offset 4 and leaves every other byte alone. This is the
    // version of the file's layout, separate from the "DataVersion" value kept inside it, and it
    // gets its own message with no offer to clear.
    bytes[4] = static_cast<char>(eng::SaveFile::kFormatVersion + 1);
    std::ofstream(save(), std::ios::binary | std::ios::trunc) << bytes;
    Restart();
    EXPECT_EQ(TipsText(), "存档来自更新版本的游戏，当前版本无法读取。\n请更新游戏后再进入，存档会原样保留。");
    EXPECT_FALSE(gc().startup().completed());
    ASSERT_TRUE(Click("ConfirmBtn"));
    GameBoot::Shutdown();
    // Neither the start, the confirmation nor the shutdown may rewrite the file, so it is compared
    // in full at the very end.
    EXPECT_EQ(Bytes(save()), bytes);
}

TEST_F(SaveTroubleTest, FailingWritesAreToldOncePerStreakAndTheChangeIsWrittenNextTime) {
    Boot();
    const std::string told = "存档写入失败：磁盘空间不足。\n进度暂未保存，下次存档时会再试。";
    ASSERT_TRUE(Click("GameSettingBtn"));
    // The developer command is entered and its box closed while writing still works, so the first
    // failing write is the one made by the coin command.
    ASSERT_TRUE(eng::UiDriver::EndEdit("CommandInput", std::string(CommandConsole::DeveloperCommand())));
    Run(0.6f);
    ASSERT_TRUE(Click("ConfirmBtn"));
    // Read after the developer command, so anything that step changed is already counted and the
    // later difference is exactly 500.
    const int coins = character().Coins;

    FileIO::SimulateWriteFailure(ENOSPC);
    ASSERT_TRUE(eng::UiDriver::EndEdit("CommandInput", "/AddCoin-500"));
    Run(0.6f);
    EXPECT_TRUE(Shown(told));
    EXPECT_TRUE(Shown("获得 500 金币"));
    settings().Shadow = 0;
    GameSettings::SaveShadow();  // the other file fails too: the same streak
    // Two different files have now failed, the save and the settings, yet the message was logged
    // once. The streak is shared by both.
    EXPECT_EQ(eng::Log::Count(told), 1u);

    FileIO::SimulateWriteFailure(0);
    SaveLoadManager::Instance()->SaveLevelData();  // any later save takes the waiting coins along
    // Only level data was asked for, but the 500 coins from the failed write must reach the disk
    // too.
    EXPECT_EQ(Coins(FileOnDisk()), coins + 500);
    EXPECT_TRUE(GameBoot::Shutdown());  // the settings' waiting change goes out at the end
    EXPECT_EQ(eng::SaveFile(SaveConfig::Get().SettingsPath(), SaveConfig::Get().Options()).Get<int>("Shadow"), 0);

    FileIO::SimulateWriteFailure(EROFS);  // a new streak is told again
    SaveLoadManager::Instance()->SaveLevelData();
    // The writes that succeeded in between ended the first streak. The next failure is reported
    // with its own reason, while the count of the old message stays at 1.
    EXPECT_EQ(eng::Log::Count(told), 1u);
    EXPECT_EQ(eng::Log::Count("存档写入失败：没有写入权限"), 1u);
}

TEST_F(SaveTroubleTest, APipeInPlaceOfAFileDoesNotHoldTheStart) {
    // Opening a pipe for reading normally blocks until someone writes to it, and nobody does here.
    // A start that simply opened these paths would hang instead of failing.
    ASSERT_EQ(::mkfifo(SaveConfig::Get().SettingsPath().c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(save().c_str(), 0600), 0);
    Boot();
    EXPECT_EQ(TipsText(), "存档文件已损坏，无法读取，也没有可用的备份。\n是否开始新游戏？（损坏的存档会另存一份）");
    // The settings pipe is moved aside during the start without a question, whereas the save is
    // moved only after the answer below.
    EXPECT_TRUE(fs::exists(SaveConfig::Get().SettingsPath().string() + ".unreadable"));
    ASSERT_TRUE(Click("ConfirmBtn"));
    EXPECT_EQ(TipsText(), "新存档已创建，请重新进入游戏吧！");
    // Still a pipe under its new name, so it was renamed and not read and copied.
    EXPECT_TRUE(fs::is_fifo(save().string() + ".unreadable"));
}

}  // namespace
