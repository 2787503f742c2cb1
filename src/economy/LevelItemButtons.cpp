/*
 * Draws the carried-item row from GameData's list and runs the cooldown of each slot. Slot number,
 * child name under the root, index in the carried list and index in itemCooldowns are all the same
 * number. LevelItemUse starts a cooldown after a use, and TickCooldowns brings it back to zero.
 */
#include "economy/LevelItemButtons.h"

#include <string>

#include "ui/ChildParts.h"
#include "data/GameData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIManager.h"

void LevelItemButtons::ResetLevelItemCooldowns() { itemCooldowns.fill(0); }

void LevelItemButtons::RefreshCarriedItemButtons() {
    UIManager* ui = UIManager::Instance();
    eng::Transform* root = ui ? ui->SelfItemBtnRoot.get() : nullptr;
    if (!root) return;
    const auto& carried = GameData::Get().SelfItems;
    for (int i = 0; i < kSlots; ++i) {
        eng::Transform* slotT = root->Find(std::to_string(i));
        if (!slotT) continue;
        eng::GameObject* slot = &slotT->gameObject();
        const bool filled = i < static_cast<int>(carried.size());
        // Every part is hidden first and only the fitting ones are shown again, so nothing stays
        // from the item that held the slot before.
        for (const char* part : {"Count", "ItemImage", "ItemImage/CdImage", "EndlessImage", "StopUseImage"})
            uichild::SetActive(slot, part, false);
        if (!filled) continue;
        const ItemRecord& item = carried[i];
        uichild::SetActive(slot, "ItemImage", true);
        uichild::SetActive(slot, "ItemImage/CdImage", true);
        ui->SetItemSprite(uichild::Part<eng::Image>(slot, "ItemImage"), item.IconId);
        ui->SetItemSprite(uichild::Part<eng::Image>(slot, "ItemImage/CdImage"), item.IconId);
        // A negative count marks an unlimited entry, which gets the endless mark in place of a
        // number.
        if (item.Count >= 0) {
            uichild::SetActive(slot, "Count", true);
            uichild::SetText(slot, "Count", std::to_string(item.Count));
        } else {
            uichild::SetActive(slot, "EndlessImage", true);
        }
        uichild::SetActive(slot, "StopUseImage", item.NoLevelUse != 0);
    }
}

void LevelItemButtons::TickCooldowns(float deltaTime) {
    UIManager* ui = UIManager::Instance();
    for (int i = 0; i < kSlots; ++i) {
        eng::Image* picture = nullptr;
        if (ui && i < static_cast<int>(ui->selfItemCdImage.size())) picture = ui->selfItemCdImage[i].get();
        if (itemCooldowns[i] > 0) {
            // The fill is the share of time left: 0.25 s of a 1 s cooldown fills a quarter.
            if (picture) picture->set_fillAmount(itemCooldowns[i] / itemCooldownTime);
            itemCooldowns[i] -= deltaTime;
        } else {
            if (picture) picture->set_fillAmount(0);
            // The subtraction can pass below zero, for example 0.01 - 0.016 = -0.006. The next
            // tick sets it to exactly 0, which matters because the click handler accepts a slot
            // only when its cooldown equals 0.
            itemCooldowns[i] = 0;
        }
    }
}
