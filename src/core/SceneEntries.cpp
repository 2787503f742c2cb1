/*
 * Loads the scenes that the hub leads to and carries the practice course from its start to its
 * reward. Every load goes through the level loader with one callback for success and one for
 * failure. The end of the course is a chain: OnPracticeCourseFinished raises
 * practiceRewardPending_, the music fade leads to the win effect, and the spawned effect schedules
 * the reward message. GrantPracticeReward lowers the flag again. Leaving early cuts the chain
 * short through SettlePracticeReward, so each finished course pays once.
 */
#include "core/SceneEntries.h"

#include "core/GameControl.h"
#include "core/LevelEnd.h"
#include "core/LevelLoader.h"
#include "core/SceneExits.h"
#include "data/GameData.h"
#include "data/GameSettings.h"
#include "data/ItemRecord.h"
#include "data/SaveLoadManager.h"
#include "data/TextColors.h"
#include "economy/AnalyticsManager.h"
#include "economy/Backpack.h"
#include "economy/LevelItemButtons.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "net/AppConfig.h"
#include "play/GameSound.h"
#include "ui/UIManager.h"

namespace {

UIManager* Ui() { return UIManager::Instance(); }
void Block(bool on) {
    if (auto* ui = Ui()) ui->TouchBlock(on);
}
void SavePackageItems() {
    if (auto* save = SaveLoadManager::Instance()) save->SavePackageItems();
}

// A scene that did not load: the hub is usable again.
void SceneNotLoaded(const std::string& scene, bool superseded) {
    // A superseded load is not reported as an error, and the loading screen is left as it is.
    if (superseded) return;
    eng::Log::Error("场景加载失败: " + scene);
    if (auto* ui = Ui()) {
        ui->SetLoading(false);
        ui->ShowTips("场景加载失败！");
    }
}

}  // namespace

void SceneEntries::EnterSideScene(const std::string& scene, std::function<void()> onLoaded) {
    gc_.loader().ClearFloatTexts();
    // Raised once here and lowered once in whichever callback runs, also for a superseded load. A
    // path that skipped the lowering would leave touches blocked.
    Block(true);
    if (auto* ui = Ui()) ui->SetLoading(true);
    gc_.loader().LoadSceneWait(
        scene,
        [onLoaded = std::move(onLoaded)] {
            Block(false);
            if (auto* ui = Ui()) ui->HideMainUI();
            // Runs last, with the hub's UI already hidden; an empty function is allowed.
            if (onLoaded) onLoaded();
        },
        [scene](bool superseded) {
            Block(false);
            SceneNotLoaded(scene, superseded);
        });
}

// ---------------------------------------------------------------- practice course

void SceneEntries::EnterPracticeCourse() {
    gc_.loader().ClearFloatTexts();
    // The hub's music and any effect still sounding stop now, not when the hub goes.
    if (GameSound* sound = GameSound::Instance()) sound->StopAllAndDropMusic();
    if (auto* ui = Ui()) ui->SetLoading(true);
    gc_.loader().LoadSceneWait(
        "BabyScene", [this] { StartPracticeCourse(); },
        [](bool superseded) { SceneNotLoaded("BabyScene", superseded); });
}

// Runs once BabyScene is loaded. It does for the course what a level start needs: a clean playing
// UI, the Playing state and fresh item cooldowns.
void SceneEntries::StartPracticeCourse() {
    if (auto* ui = Ui()) {
        ui->HideMainUI();
        ui->ResetGamingUI();
    }
    gc_.gameStatue = GameState::Playing;
    gc_.itemButtons().ResetLevelItemCooldowns();
    gc_.itemButtons().RefreshCarriedItemButtons();
    // Keeps the course apart from the hub, for which LeaveToHub sets 0.
    gc_.curMapPage = -1;
    AnalyticsManager::Instance()->SendLevelEnterEvent("Level0_1", true);
}

void SceneEntries::OnPracticeCourseFinished() {
    eng::Log::Info("游戏结束");
    // Raised before the fade starts, so leaving at any moment from here on still grants the
    // reward.
    practiceRewardPending_ = true;
    gc_.levelEnd().FadeMusicThen(2, [this] { PlayPracticeWinEffect(); });
    gc_.levelEndTime = eng::Time::time();
    gc_.gameStatue = GameState::End;
    AnalyticsManager::Instance()->SendLevelFinishEvent("Level0_1", true);
}

void SceneEntries::PlayPracticeWinEffect() {
    if (!practiceRewardPending_) return;  // already settled on the way out
    if (GameSound* sound = GameSound::Instance()) sound->PlaySound(sound->winSound.get(), true, 1);
    eng::GameObject* player = GameControl::curPlayerObject.get();
    const eng::Vector3 at = player ? player->transform().position() : eng::Vector3{};
    // The effect loads asynchronously and the controller may be gone by then, so the callback
    // tests this reference before it uses this object.
    eng::Ref<GameControl> owner = &gc_;
    eng::World::Current().assets().InstantiateAsync("Effect/WinEffect", at, eng::Quaternion{}, nullptr,
                                                    [this, owner](eng::GameObject* effect) {
                                                        if (owner) OnPracticeWinEffectLoaded(effect);
                                                    });
}

void SceneEntries::OnPracticeWinEffectLoaded(eng::GameObject* effect) {
    // Comes before the pending check, so an effect that arrives after the reward was settled is
    // still removed. A null effect does not stop the reward: the message is scheduled all the
    // same.
    if (effect) eng::GameObject::Destroy(effect, 10);
    if (!practiceRewardPending_) return;
    // SettlePracticeReward cancels by this name, so the two strings must stay equal.
    gc_.Invoke("ShowBabySceneComplete", 5, [this] { ShowBabySceneComplete(); });
}

ItemRecord SceneEntries::GrantPracticeReward() {
    // Lowered first, so the LeaveToHub that follows the message finds nothing left to settle.
    practiceRewardPending_ = false;
    ItemRecord reward = ItemRecord::CreateItem(PracticeRewardId, 1);
    gc_.AddToBackpack(reward, 1, true);
    SavePackageItems();
    GameSettings::Get().FirstGuide.BabySceneDone = 1;
    GameSettings::SaveFirstGuide();
    return reward;
}

void SceneEntries::ShowBabySceneComplete() {
    // Granted before the message opens, so the reward does not depend on how the message is
    // answered.
    const ItemRecord reward = GrantPracticeReward();
    eng::Ref<GameControl> owner = &gc_;
    // Both callbacks of the message get this one function, so either answer leads back to the hub.
    auto back = [owner] {
        if (GameControl* gc = owner.get()) gc->exits().OnBackButton();
    };
    if (auto* ui = Ui())
        ui->ShowTips("获得 " + TextColors::ColorText(reward.FullName, TextColors::Get().Red) +
                         " 1个!\n已放入仓库！",
                     -1, back, back);
}

void SceneEntries::SettlePracticeReward() {
    if (!practiceRewardPending_) return;
    // GrantPracticeReward does not test the flag itself. If the scheduled message stayed, it would
    // grant a second reward.
    gc_.CancelInvoke("ShowBabySceneComplete");
    GrantPracticeReward();
}

void SceneEntries::ExitPracticeCourse() {
    // Set by the reward as well as by an earlier confirmed quit, so the question below appears
    // only until the course counts as done.
    if (GameSettings::Get().FirstGuide.BabySceneDone != 0) {
        gc_.LeaveToHub();
        return;
    }
    eng::Ref<GameControl> owner = &gc_;
    if (auto* ui = Ui())
        ui->ShowTips("为了更好的游戏体验，强烈建议先通关此教程！\n是否仍要退出？", -1,
                     [this, owner] {
                         if (owner) QuitPracticeCourse();
                     });
}

// Gives no reward by itself. If the course was finished while the question was open, LeaveToHub
// still settles the pending one.
void SceneEntries::QuitPracticeCourse() {
    GameSettings::Get().FirstGuide.BabySceneDone = 1;
    GameSettings::SaveFirstGuide();
    gc_.LeaveToHub();
}

// ---------------------------------------------------------------- chess and item scenes

void SceneEntries::EnterChessScene() { EnterSideScene("ChessScene", {}); }

// True means that loading has begun, not that the scene is there; a failed load is reported later
// by EnterSideScene.
bool SceneEntries::EnterItemScene(const ItemRecord& item) {
    if (item.Id == SwordTicketId) {
        EnterSideScene("SwordScene", {});
        return true;
    }
    if (item.Id == CoinSceneTicketId) {
        // Used up once the scene is there, so a scene that cannot load costs nothing.
        eng::Ref<GameControl> owner = &gc_;
        // The item is captured by value, because the callback runs after this call has returned
        // and the caller's item may no longer exist.
        EnterSideScene("PreciousScene", [owner, item] {
            if (GameControl* gc = owner.get()) {
                gc->backpack().RemoveFromBackpack(item, 1, false);
                SavePackageItems();
            }
        });
        return true;
    }
    return false;
}

void SceneEntries::OnGameKeyBtnClick() {
    UIManager* ui = Ui();
    if (!ui) return;
    ui->BlackBGPanel.SetActive(true);
    ui->ShowPanel(ui->GameKeyPanel, true, {}, eng::Ease::OutBack, 0.4f);
    // The panel opens in its entry state, whatever an earlier check left visible.
    ui->VerifyingKeyPanel.SetActive(false);
    ui->QQGroupNumber.SetText(AppConfig::Get().PlayerGroupNumber);
}
