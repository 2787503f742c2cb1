/*
 * Shows a prompt until its flag in the saved guide record is set. The short entry points at the
 * end only pair a prompt name with a flag; ShowPrompt then works in three stages: the check now,
 * the wiring once the prompt is instantiated, the flag and save at the tap. Because the flag is
 * set at the tap and not on display, a prompt left undismissed comes back next time.
 */
#include "core/FirstTimeTips.h"

#include "data/FirstGuide.h"
#include "data/GameSettings.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "ui/UIManager.h"

void FirstTimeTips::ShowPrompt(const std::string& prompt, Flag flag,
                               std::function<void()> afterClose) {
    // With the flag already set, afterClose is dropped without being run, so callers can't use it
    // as a step that must happen.
    if (GameSettings::Get().FirstGuide.*flag != 0) return;
    UIManager* ui = UIManager::Instance();
    eng::Transform* root = ui ? ui->TopTipUIRoot.transform() : nullptr;
    if (!root) {
        eng::Log::Error("TopTipUIRoot is null");
        return;
    }
    eng::World::Current().assets().InstantiateAsync(
        prompt, root->position(), root->rotation(), root,
        [prompt, flag, afterClose = std::move(afterClose)](eng::GameObject* tips) {
            if (!tips) return;
            eng::Button* button = tips->GetComponentInChildren<eng::Button>(true);
            if (!button) {
                eng::Log::Error(prompt + " button is null");
                return;
            }
            eng::Ref<eng::GameObject> tipsRef = tips;
            button->onClick.AddListener([tipsRef, flag, afterClose] {
                eng::GameObject* t = tipsRef.get();
                if (!t || t->isDestroying()) return;  // a second tap in the same frame
                UIManager::PlayClick();
                eng::GameObject::Destroy(t);
                GameSettings::Get().FirstGuide.*flag = 1;
                GameSettings::SaveFirstGuide();
                if (afterClose) afterClose();
            });
        });
}

void FirstTimeTips::ShowFirstTips(std::function<void()> afterClose) {
    ShowPrompt("FirstTips", &FirstGuide::FirstTipsShown, std::move(afterClose));
}

void FirstTimeTips::ShowFirstPackageTips() {
    ShowPrompt("FirstPackageTips", &FirstGuide::MoodTipsShown);
}

void FirstTimeTips::ShowFirstDepressiveTips() {
    ShowPrompt("FirstDepressiveTips", &FirstGuide::DepressiveTipsShown);
}
