#pragma once
// The scene component that owns the save file: whole-file load and save, a new
// game's content, the data version check, backup and restore. The per-key
// writers and readers come from SaveKeys. Instance() is set when it wakes.
#include <string>

#include "data/SaveKeys.h"
#include "engine/core/Component.h"
#include "engine/core/SceneSingleton.h"

// What the start-up found in the save file, and what to ask the player.
struct SaveCheck {
    enum class Kind {
        Ok,               // load it
        NoSave,           // first start: make a new game
        OnlyBackup,       // no save but a good backup: offer it (RestoreBackup) or a new game (NewGame)
        VersionMismatch,  // ask whether to clear the save (confirm: DeleteSave)
        Unreadable,       // damaged: offer the backup (RestoreBackup) or a new game (NewGame)
        Newer,            // written by a newer version of the game: keep it, touch nothing
    };
    Kind kind = Kind::Ok;
    int foundVersion = -1;
    bool backupUsable = false;  // the backup reads correctly and has the right version
    std::string message;        // the question or notice for the player; empty for Ok and NoSave
};

class SaveLoadManager : public eng::Component, public eng::SceneSingleton<SaveLoadManager>, public SaveKeys {
public:
    static constexpr int version = 0;  // the data version this build needs

    // Uses the save file named by SaveConfig in the data folder; its failed
    // writes are told to the player (SaveAlert).
    SaveLoadManager();
    void Awake() override { SetInstance(this); }

    bool HasNoSaveFile();
    void LoadAll();
    // Every key of the game state, in one write.
    bool SaveAll();
    // False when the new game could not be written; the file on disk is then
    // as it was. A backup it replaces is kept as "<backup>.replaced".
    bool NewGame();
    // Clears the save and starts over; the old file is kept aside
    // ("<file>.replaced", or ".unreadable" when damaged), never deleted.
    bool DeleteSave();
    // True when "DataVersion" is this build's version. found is the stored
    // version, -1 when none is stored or the file cannot be read.
    bool CheckDataVersion(int& found);
    bool SaveDataVersion();
    // Copies the save beside itself, only when it reads correctly.
    bool CreateBackup();
    bool RestoreBackup();
    SaveCheck CheckSave();
    // The player's words for why the last write failed ("磁盘空间不足", ...).
    std::string WriteFailure();

    void BuildDefaultLevels();
    void CreateDefaultCharacter();
    void GiveStarterItem();
    void BuildDefaultCraftParts();

private:
    // The backup reads correctly and has this build's data version.
    bool BackupUsable();
};
