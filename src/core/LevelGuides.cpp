/*
 * Decides whether the shown level's guide may open, remembers which were opened, and places the
 * panel asynchronously. OpenLevelGuide makes the checks; PlaceGuide makes none of them and can be
 * called directly.
 */
#include "core/LevelGuides.h"

#include <string>

#include "core/GameControl.h"
#include "core/LevelGuideControl.h"
#include "core/LevelMap.h"
#include "economy/AdRewards.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "ui/UIManager.h"

void LevelGuides::OpenLevelGuide() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    const int level = gc_.curMapPage;
    if (LevelMap::IsLockedInMode(level)) {
        ui->ShowTips("请先解锁关卡！");
        return;
    }
    if (!LevelGuideControl::HasGuide(level)) {
        ui->ShowTips("当前关卡没有提示信息！");
        return;
    }
    // insert reports true only for a new number, so opening level 4 twice triggers the advert
    // once.
    if (opened_.insert(level).second) gc_.adRewards().TriggerForcedAd();
    PlaceGuide(level);
}

// When the root, the asset or its control is missing, the problem is logged and onClosed does not
// run, so a caller must not count on it.
void LevelGuides::PlaceGuide(int level, std::function<void()> onClosed) {
    UIManager* ui = UIManager::Instance();
    eng::Transform* root = ui ? ui->TopTipUIRoot.transform() : nullptr;
    if (!root) {
        eng::Log::Error("TopTipUIRoot is null");
        return;
    }
    const std::string key = "LevelGuide" + std::to_string(level);
    eng::World::Current().assets().InstantiateAsync(
        key, root->position(), root->rotation(), root,
        [key, onClosed = std::move(onClosed)](eng::GameObject* guide) {
            LevelGuideControl* control = guide ? guide->GetComponent<LevelGuideControl>() : nullptr;
            if (!control) {
                eng::Log::Error(key + " has no LevelGuideControl");
                return;
            }
            control->OnDestroyAction = onClosed;
        });
}
