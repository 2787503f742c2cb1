/*
 * Holds the closing step and the cola tag display that item panels share. Both work on objects
 * passed in by the caller and keep no state.
 */
#include "economy/ItemPanels.h"

#include <string>

#include "core/GameControl.h"
#include "core/HubModels.h"
#include "data/ItemId.h"
#include "data/ItemRecord.h"
#include "economy/BackpackPanel.h"
#include "economy/DailyGift.h"
#include "ui/ChildParts.h"
#include "ui/UIManager.h"

namespace itempanels {

void BackToHub(GameControl& gc, eng::GameObject* panel) {
    if (UIManager* ui = UIManager::Instance()) {
        ui->DefaultPanel.SetActive(true);
        // Running tweens are stopped before the panel is hidden without one.
        ui->KillAllTweens();
        ui->HidePanel(panel, false);
    }
    gc.ShowModelGroup(ModelGroup::Default);
    gc.dailyGift().RefreshDailyGiftButton();
}

void ShowColaTags(eng::GameObject* tags, const ItemRecord* item) {
    if (!tags) return;
    if (!item || !ItemId::IsCola(item->Id)) {
        tags->SetActive(false);
        return;
    }
    tags->SetActive(true);
    const BackpackPanel::ColaTags t = BackpackPanel::TagsOf(item->Id);
    // Each tag is switched on or off on every call, so nothing remains from the cola shown before.
    // Children are found by name, so "BuleColorTag" must stay spelt as in the content.
    uichild::SetActive(tags, "SelfMadeTag", t.selfMade);
    uichild::SetActive(tags, "LevelTag", !t.grade.empty());
    if (!t.grade.empty()) uichild::SetText(tags, "LevelTag/Text", std::string(t.grade));
    uichild::SetActive(tags, "SugarTag", !t.sugar.empty());
    if (!t.sugar.empty()) uichild::SetText(tags, "SugarTag/Text", std::string(t.sugar));
    uichild::SetActive(tags, "BuleColorTag", t.blue);
}

}  // namespace itempanels
