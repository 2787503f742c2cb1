/*
 * Sets up the effects of the carried items in one pass, then counts footsteps for one egg at a
 * time until it hatches. ApplyCarriedItemEffects stores the chosen egg's id in hatchingEggId,
 * FootStep adds to that id's count in HatchSteps, and HatchEgg swaps the egg for its hatched form.
 * The counts are kept in GameData by item id, not in the player.
 */
#include "play/CarriedItemEffects.h"

#include <algorithm>
#include <string>

#include "core/GameControl.h"
#include "data/GameData.h"
#include "data/GameSettings.h"
#include "data/ItemId.h"
#include "data/SaveLoadManager.h"
#include "economy/Backpack.h"
#include "economy/LevelItemButtons.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/math/Saturate.h"
#include "engine/core/World.h"
#include "play/Player.h"
#include "ui/UIManager.h"

void CarriedItemEffects::ApplyCarriedItemEffects(Player& player) {
    GameData& data = GameData::Get();
    // Loops over a copy, so a change to the carried list cannot upset the iteration.
    for (const ItemRecord& item : std::vector<ItemRecord>(data.SelfItems)) {
        if (item.Id == kRainbow) {
            eng::Transform* at = player.transform().Find("RainBowPosition");
            eng::Transform& parent = at ? *at : player.transform();
            eng::World::Current().assets().InstantiateAsync("Effect/RainBow", parent.position(), parent.rotation(),
                                                            &parent, [](eng::GameObject*) {});
        } else if (ItemId::IsPetEgg(item.Id)) {
            // A count already begun is left as it is. Each carried egg gets an entry, but only the
            // first one met while hatchingEggId is 0 is chosen.
            data.HatchSteps.try_emplace(item.Id, 0);
            if (player.hatchingEggId == 0) {
                player.hatchingEggId = item.Id;
                eng::Log::Info("本次孵化：" + std::to_string(item.Id));
            }
        } else if (item.Id == kSword) {
            if (CharacterInfo* c = player.character()) c->ExtraHearts = 3;
        }
    }
}

void CarriedItemEffects::FootStep(Player& player) {
    const int id = player.hatchingEggId;
    if (id == 0) return;
    auto& steps = GameData::Get().HatchSteps;
    auto it = steps.find(id);
    // A missing entry starts at 0, and the step that creates it is not counted.
    if (it == steps.end()) {
        steps[id] = 0;
        return;
    }
    it->second = eng::AddClamped(it->second, 1);
    if (it->second < GameSettings::EggHatchSteps) {
        eng::Log::Info("步数：" + std::to_string(id) + "|" + std::to_string(it->second));
        return;
    }
    // Cleared before the attempt, so further steps do nothing until an egg is chosen again.
    player.hatchingEggId = 0;
    // An egg no longer carried keeps its steps and hatches once it is carried again.
    if (!HatchEgg(id)) return;
    // Erased only after a hatch, so another egg of the same id starts over.
    steps.erase(id);
    if (GameControl* gc = GameControl::Instance()) gc->itemButtons().RefreshCarriedItemButtons();
}

bool CarriedItemEffects::HatchEgg(int id) {
    GameData& data = GameData::Get();
    GameControl* gc = GameControl::Instance();
    auto it = std::find_if(data.SelfItems.begin(), data.SelfItems.end(), [id](const ItemRecord& r) { return r.Id == id; });
    if (!gc || it == data.SelfItems.end() || it->Count <= 0) {
        eng::Log::Warning("没有可孵化的蛋：" + std::to_string(id));
        return false;
    }
    const ItemRecord egg = *it;  // the entry leaves the list when its last egg goes
    gc->backpack().RemoveFromCarried(egg, 1, false);
    ItemRecord hatched = ItemRecord::CreateItem(id + 1, 1);
    SaveLoadManager* save = SaveLoadManager::Instance();
    // Checked after the egg was taken: if it was the last of its entry, even a list that was full
    // has a place again. Otherwise a full list sends the hatched item to the backpack.
    if (static_cast<int>(data.SelfItems.size()) < UIManager::maxSelfItemCount) {
        gc->backpack().AddToCarried(hatched, 1);
        if (save) save->SaveSelfItems();
    } else {
        gc->AddToBackpack(hatched, 1, false);
        if (save) save->SavePackageItems();
    }
    eng::Log::Info("孵化：" + std::to_string(id));
    gc->CheckTasks(11);
    return true;
}
