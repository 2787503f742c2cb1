#include "machine/MachineMaterials.h"

#include "data/GameData.h"
#include "data/SaveLoadManager.h"
#include "economy/Backpack.h"

void MachineMaterials::ReturnMachineMaterials() {
    auto& parts = GameData::Get().CreatItemParts;
    for (ItemRecord& entry : parts) backpack_.AddToBackpack(entry, entry.Count, true);
    parts.clear();
    if (auto* save = SaveLoadManager::Instance()) {
        save->SaveCreatItemParts();
        save->SavePackageItems();
    }
}
