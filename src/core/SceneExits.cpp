/*
 * Brings the player back to the hub. Every way out ends in LeaveToHub, which settles or cancels
 * what the scene still has pending, resets the controller's level state and then loads MainScene.
 * OnBackButton puts the forced-advert check before it; the delayed ways share LeaveDelayed, where
 * a flag decides on that check.
 */
#include "core/SceneExits.h"

#include "core/GameControl.h"
#include "core/LevelLoader.h"
#include "core/PauseControl.h"
#include "core/SceneEntries.h"
#include "data/GameData.h"
#include "economy/AdRewards.h"
#include "economy/DailyGift.h"
#include "engine/core/Log.h"
#include "play/GameSound.h"
#include "play/PostEffectControl.h"
#include "ui/UIManager.h"

void SceneExits::LeaveToHub() {
    eng::Log::Info("退出");
    // What the scene still sounds (a result's fanfare, a warning) does not follow into the hub.
    if (GameSound* sound = GameSound::Instance()) sound->StopAllEffects();
    // Must run before the scene goes: it cancels the course's scheduled message and grants a
    // pending reward. For any other scene it does nothing.
    gc_.entries().SettlePracticeReward();
    gc_.loader().ClearFloatTexts();
    if (UIManager* ui = UIManager::Instance()) ui->SetLoading(true);
    gc_.curMapPage = 0;
    gc_.currentLevelId = -1;
    PostEffectControl::ResetEffectsAll();  // the hub shows no mood effects
    if (CharacterInfo* c = GameData::Get().CurrentCharacter()) c->ExtraHearts = 0;
    gc_.dailyGift().RefreshDailyGiftButton();
    // A result still waiting for its delay would otherwise open its panel on the way to the hub.
    gc_.CancelInvoke("ShowGameResultFailed");
    gc_.CancelInvoke("ShowGameResultCompleted");
    gc_.pause().StopCountdown();
    gc_.loader().LoadSceneWait("MainScene", [this] { gc_.loader().OnLeaveLevel(); },
                               [](bool superseded) {
                                   if (superseded) return;
                                   eng::Log::Error("主场景加载失败: MainScene");
                                   if (UIManager* ui = UIManager::Instance()) ui->SetLoading(false);
                               });
}

void SceneExits::OnBackButton() {
    gc_.adRewards().ForceAdCheck();
    LeaveToHub();
}

void SceneExits::LeaveDelayed(bool adCheck) {
    // Keeps a second tap during the delay from starting another exit.
    if (UIManager* ui = UIManager::Instance()) ui->TouchBlock(true);
    gc_.DelayInvoke(
        [this, adCheck] {
            if (adCheck) gc_.adRewards().ForceAdCheck();
            LeaveToHub();
            // Lowered only after LeaveToHub has put up the loading screen.
            if (UIManager* ui = UIManager::Instance()) ui->TouchBlock(false);
        },
        kLeaveDelay);
}

void SceneExits::LeaveToHubDelayed() { LeaveDelayed(true); }
void SceneExits::LeaveSceneDelayed() { LeaveDelayed(false); }
