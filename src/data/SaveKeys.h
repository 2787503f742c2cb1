#pragma once
// The keys of the save file: one writer and one reader per key. Writers write
// the GameData field under its key at once (or at the end of an open batch);
// readers replace the field, or leave it when the key is missing.
#include <functional>
#include <memory>
#include <string>

#include "engine/storage/SaveFile.h"

class SaveKeys {
public:
    explicit SaveKeys(std::unique_ptr<eng::SaveFile> file);
    virtual ~SaveKeys() = default;

    // Shows a save error to the player; the game shell points it at its message
    // box. The text is logged as an error either way.
    std::function<void(const std::string&)> ShowError;

    bool SavePlayerData();
    bool SaveLevelData();
    bool SavePackageItems();
    bool SaveStoreItems();
    bool SaveSelfItems();
    bool SaveCreatItemParts();
    bool SaveRecipes();
    bool SaveOil();
    bool SaveOilDeal();
    bool SavePlayerColor();
    bool SaveHatchSteps();
    bool SaveNewCompletedTask();
    bool SavePets();
    bool SaveLastMoodTime();
    bool SaveWant();
    bool SaveChessData();

    void LoadPlayerData();
    void LoadLevelData();
    void LoadPackageItems();
    // Builds the default store first, then merges the stored stock into it.
    void LoadStoreItems();
    void LoadSelfItems();
    void LoadCreatItemParts();
    void LoadRecipes();
    void LoadOil();
    void LoadOilDeal();
    void LoadPlayerColor();
    void LoadHatchSteps();
    void LoadNewCompletedTask();
    void LoadPets();
    void LoadLastMoodTime();
    void LoadWant();
    void LoadChessData();

    // The default store: twelve brand colas and twelve other items, unlimited.
    void BuildDefaultStore();

    eng::SaveFile& File() { return *file_; }

protected:
    void Error(const std::string& text);

private:
    std::unique_ptr<eng::SaveFile> file_;
};
