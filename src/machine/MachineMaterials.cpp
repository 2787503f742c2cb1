#include "machine/MachineMaterials.h"

#include "data/GameData.h"
#include "data/SaveLoadManager.h"
#include "economy/Backpack.h"

void MachineMaterials::ReturnMachineMaterials() {
    auto& parts = GameData::Get().CreatItemParts;
    // All of it, however many entries a stored list holds; an emptied entry adds nothing.
    for (ItemRecord& entry : parts)
        if (entry.Count != 0) backpack_.AddToBackpack(entry, entry.Count, true);
    parts.clear();
    if (auto* save = SaveLoadManager::Instance()) {
        save->SaveCreatItemParts();
        save->SavePackageItems();
    }
}
