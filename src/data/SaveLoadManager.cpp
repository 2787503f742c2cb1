/*
 * Runs the life of the save file on top of the per-key readers and writers: it checks the file at
 * start-up, loads and saves in bulk, starts a new game and handles the backup. CheckSave changes
 * no game data; it returns the state found and the question for the player, and the answer is
 * carried out through the other methods. The DataVersion key decides whether a readable save or a
 * backup is accepted. SaveAll does not write it, so NewGame adds it in the same batch.
 */
#include "data/SaveLoadManager.h"

#include "data/Cola.h"
#include "data/GameData.h"
#include "data/ItemList.h"
#include "data/SaveAlert.h"
#include "data/SaveConfig.h"
#include "engine/core/Log.h"

using eng::Log;

namespace {

std::string VersionQuestion(int found) {
    // Asked only after the versions were found to differ, so two words are enough. A file without
    // a version shows up here as -1.
    const char* relation = found < SaveLoadManager::version ? "小于" : "大于";
    return "本地存档版本" + std::to_string(found) + relation + "当前游戏所需存档版本" +
           std::to_string(SaveLoadManager::version) + "。\n是否清除所有存档？";
}

}  // namespace

SaveLoadManager::SaveLoadManager()
    : SaveKeys(std::make_unique<eng::SaveFile>(SaveConfig::Get().SavePath(), SaveConfig::Get().Options())) {
    SaveAlert::Watch(File());
}

bool SaveLoadManager::HasNoSaveFile() { return !File().Exists(); }

void SaveLoadManager::LoadAll() {
    LoadPlayerData();
    LoadLevelData();
    LoadPackageItems();
    LoadStoreItems();
    LoadSelfItems();
    // CraftItems has no key in the save file, so it is built on every load. The next call fills a
    // different field, CreatItemParts.
    BuildDefaultCraftParts();
    LoadCreatItemParts();
    LoadRecipes();
    LoadOil();
    LoadOilDeal();
    LoadPlayerColor();
    LoadHatchSteps();
    LoadNewCompletedTask();
    LoadPets();
    LoadLastMoodTime();
    LoadWant();
    LoadChessData();
}

bool SaveLoadManager::SaveAll() {
    // Collects the writers below into one write. Their own results are dropped, and End() reports
    // for all of them.
    auto batch = File().BeginBatch();
    SavePlayerData();
    SaveLevelData();
    SavePackageItems();
    SaveStoreItems();
    SaveSelfItems();
    SaveCreatItemParts();
    SaveRecipes();
    SaveOil();
    SaveOilDeal();
    SavePlayerColor();
    SaveHatchSteps();
    SaveNewCompletedTask();
    SavePets();
    SaveLastMoodTime();
    SaveWant();
    return batch.End();
}

bool SaveLoadManager::NewGame() {
    // Has to come first: the starter item, the store and the craft items are merged into existing
    // lists, so content of an earlier game would mix with the new.
    GameData::Get().ResetAll();
    BuildDefaultLevels();
    CreateDefaultCharacter();
    GiveStarterItem();
    BuildDefaultStore();
    BuildDefaultCraftParts();
    // The version goes in with the content, so the backup taken next passes the check.
    auto batch = File().BeginBatch();
    SaveAll();
    SaveDataVersion();
    // The outer batch decides, not the result of SaveAll. On failure the method stops before the
    // backup step, though GameData already holds the new game.
    if (!batch.End()) {
        Log::Error("新存档写入失败: " + File().LastError());
        return false;
    }
    // A backup already there may be the only copy of an earlier game: it is kept.
    if (!File().Backup(true)) Log::Error("新存档的备份失败: " + File().LastError());
    Log::Info("备份");
    return true;
}

bool SaveLoadManager::DeleteSave() {
    File().StartOver();
    return NewGame();
}

bool SaveLoadManager::CheckDataVersion(int& found) {
    // Set before any return, so the caller reads -1 both for an unreadable file and for one
    // without a version.
    found = -1;
    if (File().Status() != eng::SaveFileStatus::Ok) {
        Log::Error("存档无法读取: " + File().LastError());
        return false;
    }
    if (auto stored = File().Get<int>("DataVersion")) found = *stored;
    if (found == version) {
        Log::Info("存档版本正确");
        return true;
    }
    Log::Warning("存档版本错误");
    return false;
}

bool SaveLoadManager::SaveDataVersion() { return File().Set("DataVersion", version); }

bool SaveLoadManager::CreateBackup() {
    bool ok = File().Backup();
    Log::Info("备份");
    return ok;
}

bool SaveLoadManager::RestoreBackup() {
    if (!File().RestoreBackup()) {
        Log::Error("恢复备份失败: " + File().LastError());
        return false;
    }
    Log::Info("已恢复备份");
    CreateBackup();  // the restore stands even when the fresh copy cannot be made
    return true;
}

bool SaveLoadManager::BackupUsable() {
    auto backup = File().ReadBackup();
    if (!backup) return false;
    // The version is read from the backup's own values, without restoring it. A backup with no
    // version or a different one counts as unusable, so CheckSave does not offer a restore that
    // would end in a version mismatch.
    auto v = backup->find("DataVersion");
    return v != backup->end() && v->second == eng::SaveValue(version);
}

SaveCheck SaveLoadManager::CheckSave() {
    SaveCheck check;
    // The version check comes last because it needs a file that exists and can be read.
    if (HasNoSaveFile()) {
        check.backupUsable = BackupUsable();
        // Without a usable backup the message is left unset, as there is nothing to ask.
        check.kind = check.backupUsable ? SaveCheck::Kind::OnlyBackup : SaveCheck::Kind::NoSave;
        if (check.backupUsable) {
            Log::Warning("存档不存在，但有可用的备份");
            check.message = "没有找到存档，但有一份完好的备份。\n是否从备份恢复存档？\n（关闭则开始新游戏，备份会另存一份）";
        }
        return check;
    }
    // Kept apart from the unreadable case: the backup is not looked at, and the message offers
    // neither a restore nor a new game.
    if (File().Status() == eng::SaveFileStatus::Newer) {
        Log::Error("存档来自更新版本的游戏: " + File().LastError());
        check.kind = SaveCheck::Kind::Newer;
        check.message = "存档来自更新版本的游戏，当前版本无法读取。\n请更新游戏后再进入，存档会原样保留。";
        return check;
    }
    if (File().Status() == eng::SaveFileStatus::Unreadable) {
        Log::Error("存档无法读取: " + File().LastError());
        check.kind = SaveCheck::Kind::Unreadable;
        check.backupUsable = BackupUsable();
        check.message = check.backupUsable
                            ? "存档文件已损坏，无法读取。\n是否从备份恢复存档？"
                            : "存档文件已损坏，无法读取，也没有可用的备份。\n是否开始新游戏？（损坏的存档会另存一份）";
        return check;
    }
    // A matching version leaves the kind and message as they were constructed.
    if (!CheckDataVersion(check.foundVersion)) {
        check.kind = SaveCheck::Kind::VersionMismatch;
        check.message = VersionQuestion(check.foundVersion);
    }
    return check;
}

std::string SaveLoadManager::WriteFailure() { return SaveAlert::Reason(File()); }

void SaveLoadManager::BuildDefaultLevels() {
    GameData::Get().Levels = LevelInfo::BuildDefaultLevelTable();
    Log::Info("加载默认关卡信息");
}

void SaveLoadManager::CreateDefaultCharacter() {
    const CharacterInfo c = CharacterInfo::Starter();
    // Replaces the whole table, so the starter is the only character afterwards.
    GameData::Get().Characters = {{c.Id, c}};
}

void SaveLoadManager::GiveStarterItem() {
    const ItemRecord& item =
        ItemList::AddMerged(GameData::Get().PackageItems, ItemRecord::CreateItem(4000001, 1), 1);
    Log::Info("背包物品添加：" + item.Name + " | 1");
}

void SaveLoadManager::BuildDefaultCraftParts() {
    auto& craft = GameData::Get().CraftItems;
    for (int brand = 1; brand <= 2; ++brand)
        for (int iced = 0; iced <= 1; ++iced)
            for (int grade = 0; grade <= 2; ++grade) {
                ItemRecord cola = ItemRecord::CreateCola(brand, iced, 2, 0, grade, 0);
                // This also makes a second run harmless to the list: after a new game, a load
                // keeps the entries and part lists already there.
                if (ItemList::Find(craft, cola.Id)) continue;  // merged by id: nothing new
                // The parts are attached before the merge, because AddMerged is handed the
                // finished record.
                cola.CraftParts = std::make_shared<CraftPartList>(Cola::DefaultCraftParts(cola.Id));
                const ItemRecord& added = ItemList::AddMerged(craft, cola, -1);
                Log::Info("制造默认物品增加：" + added.Name + " | -1");
            }
}
