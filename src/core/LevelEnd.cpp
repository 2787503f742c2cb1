/*
 * Carries a run from its last moment of play to the result panel and on to the next run. The goal
 * and the failure each move the state from Playing to End, fade the music and leave a named
 * delayed call on the controller that opens the result. Steps that finish late compare the
 * loader's serial number, and the loader cancels the named calls, so a restart gets no result of
 * the run before. Replay and next both need a carried cola before the controller starts a level
 * again.
 */
#include "core/LevelEnd.h"

#include <algorithm>
#include <cstdint>

#include "core/GameControl.h"
#include "core/LevelLoader.h"
#include "core/LevelMap.h"
#include "core/LevelResults.h"
#include "core/LevelShop.h"
#include "core/LevelWhale.h"
#include "core/ResultPanel.h"
#include "core/SceneExits.h"
#include "data/GameData.h"
#include "data/GameSettings.h"
#include "data/ItemId.h"
#include "economy/AdRewards.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "play/GameSound.h"
#include "play/Player.h"
#include "ui/UIManager.h"

using eng::Log;

namespace {
UIManager* Ui() { return UIManager::Instance(); }
}  // namespace

void LevelEnd::OnGoalReached() {
    // OnLevelFailed makes the same check, so whichever ending comes first closes the run and the
    // other does nothing.
    if (gc_.gameStatue != GameState::Playing) return;
    Log::Info("游戏结束");
    gc_.levelEndTime = eng::Time::time();
    gc_.gameStatue = GameState::End;
    FadeMusicThen(kWinFadeTime, [this] { OnLevelCompleted(); });
}

std::function<bool()> LevelEnd::SameRun() const {
    eng::Ref<GameControl> owner = &gc_;
    // The number is copied now and compared later: a check made at serial 7 turns false once
    // LoadSceneRoutine raises the count to 8. The owner is tested first, so a destroyed controller
    // also answers false.
    const uint64_t run = gc_.loader().loadSerial();
    // A scene load since then (a restart, the hub) cancelled this run's ending.
    return [owner, run] { return owner && owner->loader().loadSerial() == run; };
}

void LevelEnd::FadeMusicThen(float seconds, std::function<void()> then) {
    auto guarded = [same = SameRun(), then = std::move(then)] {
        if (same()) then();
    };
    GameSound* sound = GameSound::Instance();
    // Without a sound object the step runs at once, inside this call. Callers must therefore have
    // set the state before they ask for the fade.
    if (!sound) {
        guarded();
        return;
    }
    // Without music the fade completes at once.
    sound->FadeVolume(sound->curBGM.get(), 0, seconds, std::move(guarded));
}

void LevelEnd::OnLevelCompleted() {
    if (GameSound* sound = GameSound::Instance()) sound->PlaySound(sound->winSound.get(), true, 1);
    Player* player = GameControl::curPlayer.get();
    eng::GameObject* playerObject = GameControl::curPlayerObject.get();
    // The effect is placed at the player's position, so without a winning player and its object
    // the result comes by the plain delay.
    if (!player || !player->IsWin || !playerObject) {
        gc_.Invoke("ShowGameResultCompleted", kPlainResultDelay, [this] { ShowGameResultCompleted(); });
        return;
    }
    // The five seconds before the result start when the effect arrives, not here. A null effect
    // still leads to the result.
    eng::World::Current().assets().InstantiateAsync(
        "Effect/WinEffect", playerObject->transform().position(), eng::Quaternion{}, nullptr,
        [this, same = SameRun()](eng::GameObject* effect) {
            // Comes before the run check, so an effect that arrives after a restart is removed
            // too.
            if (effect) eng::GameObject::Destroy(effect, 10);
            if (!same()) return;
            gc_.Invoke("ShowGameResultCompleted", kWinResultDelay, [this] { ShowGameResultCompleted(); });
        });
}

void LevelEnd::OnLevelFailed() {
    if (gc_.gameStatue != GameState::Playing) return;
    Log::Info("游戏失败");
    gc_.levelEndTime = eng::Time::time();
    gc_.gameStatue = GameState::End;
    FadeMusicThen(kFailFadeTime, [] {
        if (GameSound* sound = GameSound::Instance()) sound->PlaySound(sound->failureSound.get(), true, 1);
    });
    // Counted from the failure and not from the end of the fade: the sound is due after 1 second
    // and the panel after 3.
    gc_.Invoke("ShowGameResultFailed", kFailResultDelay, [this] { ShowGameResultFailed(); });
}

void LevelEnd::FailAfterReviveDeclined() {
    // The state is End before the pause is lifted, so play does not resume in a level that still
    // counts as Playing.
    OnLevelFailed();
    gc_.SetPaused(false);
}

void LevelEnd::FailAfterEnergyDeclined() {
    OnLevelFailed();
    gc_.SetPaused(false);
}

void LevelEnd::OnLivesExhausted() {
    Log::Info("生命耗尽");
    if (gc_.gameStatue != GameState::Playing) return;
    // The whale half ends in the whale's own failure, without the hearts offer.
    if (LevelWhale* whale = LevelWhale::Current()) {
        whale->WhaleFail();
        return;
    }
    // The block goes up before the routine starts, so taps are held back while the offer is being
    // prepared.
    if (auto* ui = Ui()) ui->TouchBlock(true);
    gc_.StartRoutine(gc_.adRewards().OfferHeartAd(), "OfferHeartAd");
}

void LevelEnd::OnEnergyExhausted() {
    Log::Info("能量耗尽");
    if (gc_.gameStatue != GameState::Playing) return;
    if (auto* ui = Ui()) ui->TouchBlock(true);
    gc_.StartRoutine(gc_.adRewards().OfferEnergyAd(), "OfferEnergyAd");
}

void LevelEnd::OnCanMissed() {
    // The loader clears this flag when a run starts and when the level is left.
    if (gc_.canMissedWarned) return;
    gc_.canMissedWarned = true;
    Log::Info("错失爱罐");
    if (GameSound* sound = GameSound::Instance()) sound->PlaySound(sound->warningSound.get(), true, 1);
    if (auto* ui = Ui()) ui->ShowMissCanText();
}

void LevelEnd::ShowGameResultCompleted() {
    // The rewards come before the shop, so they are already granted while the player is buying.
    gc_.results().GrantLevelRewards();
    if (LevelShop* shop = LevelShop::Current()) {
        // The result waits for the shop's callback, and the controller may be gone by then, hence
        // the reference.
        eng::Ref<GameControl> owner = &gc_;
        shop->OpenShop([owner] {
            if (GameControl* gc = owner.get()) gc->resultPanel().ShowGameResult(true);
        });
        return;
    }
    gc_.resultPanel().ShowGameResult(true);
}

void LevelEnd::ShowGameResultFailed() { gc_.resultPanel().ShowGameResult(false); }

bool LevelEnd::HasCarriedCola() {
    auto& carried = GameData::Get().SelfItems;
    // Changes the carried list itself. A cola entry with Count 0 goes first, so a used up cola
    // does not count as carried.
    std::erase_if(carried, [](const ItemRecord& i) { return i.Count == 0; });
    return std::any_of(carried.begin(), carried.end(), [](const ItemRecord& i) { return ItemId::IsCola(i.Id); });
}

void LevelEnd::NoColaLeft() {
    auto leave = [this] { gc_.exits().LeaveToHubDelayed(); };
    if (auto* ui = Ui()) ui->ShowTips("携带可乐耗尽，无法继续！", -1, leave, leave);
}

// The advert check sits between the cola check and the step, so a player who is sent back to the
// hub does not meet it.
void LevelEnd::GoOnIfColaLeft(void (LevelEnd::*next)()) {
    if (!HasCarriedCola()) {
        NoColaLeft();
        return;
    }
    gc_.adRewards().ForceAdCheck();
    (this->*next)();
}

void LevelEnd::OnResultNext() {
    // Only the way to the next level reads the setting again; a replay leaves the value as it is.
    gc_.FastStartMood = GameSettings::Get().FastStart == 1;
    GoOnIfColaLeft(&LevelEnd::NextLevel);
}

void LevelEnd::OnResultReplay() { GoOnIfColaLeft(&LevelEnd::RestartLevel); }

void LevelEnd::NextLevel() {
    Log::Info("下一关");
    // Levels are found by number: from page 6 this looks for 7, and a number missing from the data
    // leads to the hub.
    const int next = gc_.curMapPage + 1;
    auto& levels = GameData::Get().Levels;
    auto it = levels.find(next);
    if (it == levels.end()) {
        Log::Info("没有下一关");
        gc_.exits().LeaveToHub();
        return;
    }
    if (LevelMap::IsLockedInMode(next)) {
        auto leave = [this] { gc_.exits().LeaveSceneDelayed(); };
        if (auto* ui = Ui()) ui->ShowTips("下一关未解锁！", -1, leave, leave);
        return;
    }
    // The final level needs every level before it passed, in the mode being played.
    if (next == LevelInfo::MaxLevelIndex && !LevelMap::AllPassedBefore(next)) {
        if (auto* ui = Ui()) ui->ShowTips("需先通关前面的所有关卡才能进入！");
        return;
    }
    // Both numbers change only after the checks have passed, because StartCurrentLevel loads
    // curMapPage. A refusal leaves the shown level as it was.
    gc_.curMapPage = next;
    gc_.currentLevelId = next;
    gc_.StartCurrentLevel();
}

void LevelEnd::RestartLevel() {
    Log::Info("游戏重开");
    gc_.StartCurrentLevel();
}
