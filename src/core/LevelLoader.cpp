/*
 * Loads scenes and builds a run around them. StartCurrentLevel clears the values of the run,
 * LoadLevelScene silences the run before and starts the load, and OnLevelSceneLoaded sets the
 * state to Playing and asks for the player, which arrives in a further asynchronous step.
 * loadSerial_ ties these steps together: it grows with each load, and a callback that carries an
 * older number drops its work.
 */
#include "core/LevelLoader.h"

#include "core/GameControl.h"
#include "core/PauseControl.h"
#include "core/SceneExits.h"
#include "data/GameData.h"
#include "economy/AnalyticsManager.h"
#include "economy/LevelItemButtons.h"
#include "engine/assets/Assets.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "machine/CharacterMood.h"
#include "play/GameSound.h"
#include "play/Player.h"
#include "play/PostEffectControl.h"
#include "ui/UIManager.h"

using eng::Log;

namespace {
UIManager* Ui() { return UIManager::Instance(); }
void Block(bool on) {
    if (auto* ui = Ui()) ui->TouchBlock(on);
}
}  // namespace

void LevelLoader::ResetLevelState() {
    gc_.levelCoins = 0;
    gc_.canGoalCoins = 0;
    gc_.rewardItemCount = 0;
    gc_.levelTotalScore = 0;
    gc_.gameCompleteRemoveList.clear();
    gc_.canMissedWarned = false;
    gc_.IsPaused = false;
    gc_.PlayerHitCount = 0;
    gc_.KickHitCount = 0;
    gc_.CokeCanHitCount = 0;
    gc_.itemButtons().ResetLevelItemCooldowns();
}

void LevelLoader::StartCurrentLevel() {
    ResetLevelState();
    // A countdown of the run before must not unpause the new one.
    gc_.pause().StopCountdown();
    // The scene loads at normal speed; OnLevelSceneLoaded sets the chosen speed afterwards.
    eng::Time::set_timeScale(1);
    gc_.SetTouchControls(true);
    LoadLevelScene(gc_.curMapPage);
}

void LevelLoader::LoadLevelScene(int level) {
    ClearFloatTexts();
    // A level load blocks touches here and again in LoadSceneRoutine. One release comes from
    // OnLevelSceneLoaded or the dropped handler, the other from the end of the routine, so both
    // paths release as often as they block.
    Block(true);
    // The run before falls silent: its effects stop, and its music stops and is forgotten.
    if (GameSound* sound = GameSound::Instance()) sound->StopAllAndDropMusic();
    if (auto* ui = Ui()) ui->SetLoading(true);
    gc_.currentLevelId = level;
    // A result of the previous run must not appear in the new one.
    gc_.CancelInvoke("ShowGameResultFailed");
    // The names must match those that LevelEnd gives to Invoke, because the cancelling goes by the
    // string.
    gc_.CancelInvoke("ShowGameResultCompleted");
    LoadSceneWait(LevelSceneName(level), [this] { OnLevelSceneLoaded(); },
                  [level](bool superseded) {
                      Block(false);
                      // A replaced load shows no message and leaves the loading screen alone,
                      // since that now belongs to the newer load.
                      if (superseded) return;
                      if (auto* ui = Ui()) {
                          ui->SetLoading(false);
                          ui->ShowTips("关卡加载失败！");
                      }
                      Log::Error("关卡场景加载失败: " + LevelSceneName(level));
                  });
}

void LevelLoader::LoadSceneWait(const std::string& scene, std::function<void()> onLoaded,
                                std::function<void(bool)> onDropped) {
    gc_.StartRoutine(LoadSceneRoutine(scene, std::move(onLoaded), std::move(onDropped)), "LoadSceneWait");
}

// The arguments are taken by value because the routine lives on after its caller has returned;
// references could dangle after the first co_await.
eng::Routine LevelLoader::LoadSceneRoutine(std::string scene, std::function<void()> onLoaded,
                                           std::function<void(bool)> onDropped) {
    GameControl::curSceneName = scene;
    // Raised before the load is requested, so checks made for the earlier run fail from here on,
    // even while its scene is still there.
    const uint64_t load = ++loadSerial_;
    std::shared_ptr<eng::AsyncOperation> op = eng::World::Current().scenes().LoadSceneAsync(scene);
    Block(true);
    // Named, not a temporary of the co_await: GCC 12 destroys such temporaries
    // twice when they own something (here the shared operation).
    auto loaded = eng::Wait::Until([op] { return op->isDone(); });
    co_await loaded;
    // Either sign is enough: the operation reports that it was replaced, or a newer routine has
    // raised the count. A load that took number 3 and finds 4 skips onLoaded even if it succeeded.
    const bool superseded = op->superseded() || load != loadSerial_;
    if (op->succeeded() && !superseded) {
        if (onLoaded) onLoaded();
    } else if (onDropped) {
        onDropped(superseded);
    }
    Block(false);
}

void LevelLoader::OnLevelSceneLoaded() {
    const bool lastLevel = gc_.curMapPage == LevelInfo::MaxLevelIndex;
    // The last level ignores the chosen speed and runs at 1.
    const float speed = lastLevel ? 1.0f : gc_.timeScale;
    eng::Time::set_timeScale(speed);
    if (!lastLevel) Log::Info("倍速：" + std::to_string(speed));
    gc_.mood().CheckMoodDecay();
    Block(false);
    if (auto* ui = Ui()) {
        ui->HideMainUI();
        ui->ResetGamingUI();
    }
    // Must come before SpawnPlayer, whose callback throws the player away in any state but
    // Playing.
    gc_.gameStatue = GameState::Playing;
    PostEffectControl::ApplyMoodAll();
    // The last level gets neither a spawned player nor the play screen.
    if (lastLevel) {
        if (auto* ui = Ui()) ui->HideGamingUI();
    } else {
        SpawnPlayer();
    }
    gc_.itemButtons().ResetLevelItemCooldowns();
    gc_.itemButtons().RefreshCarriedItemButtons();
    AnalyticsManager::Instance()->SendLevelEnterEvent(AnalyticsManager::LevelEventName(gc_.curMapPage),
                                                      GameControl::IsSimpleMode());
}

void LevelLoader::SpawnPlayer() {
    eng::GameObject* birth = eng::GameObject::Find("PlayerBirthPosition");
    if (!birth) {
        CannotStart("PlayerBirthPosition is null");
        return;
    }
    const uint64_t load = loadSerial_;
    eng::World::Current().assets().InstantiateAsync(
        "Player", birth->transform().position(), birth->transform().rotation(), nullptr,
        [this, load](eng::GameObject* player) { OnPlayerSpawned(player, load); });
}

void LevelLoader::OnPlayerSpawned(eng::GameObject* player, uint64_t load) {
    // The number catches a newer load, the state a run that ended while its scene stayed loaded.
    if (load != loadSerial_ || gc_.gameStatue != GameState::Playing) {
        // Another scene load began meanwhile: this player belongs to no level.
        if (player) eng::GameObject::Destroy(player);
        return;
    }
    Player* behaviour = player ? player->GetComponent<Player>() : nullptr;
    if (!behaviour) {
        // An object without the Player component is removed first, so it does not stay behind in
        // the scene.
        if (player) eng::GameObject::Destroy(player);
        CannotStart("Player is null");
        return;
    }
    // Both references are set before StartLevelStart, so code reached from there can already find
    // the player.
    GameControl::curPlayerObject = player;
    GameControl::curPlayer = behaviour;
    behaviour->StartLevelStart();
}

void LevelLoader::CannotStart(const std::string& problem) {
    Log::Error(problem);
    // End keeps the goal and failure handlers of LevelEnd from acting on a level without a player.
    // Both actions of the message lead to the hub.
    gc_.gameStatue = GameState::End;
    if (auto* ui = Ui()) {
        ui->SetLoading(false);
        auto back = [this] { gc_.exits().LeaveToHub(); };
        ui->ShowTips("关卡无法开始，将返回主界面。", -1, back, back);
    }
}

void LevelLoader::ClearFloatTexts() {
    UIManager* ui = Ui();
    eng::Transform* root = ui ? ui->FloatTextRoot.get() : nullptr;
    if (!root) return;
    for (eng::Transform* child : root->children()) eng::GameObject::Destroy(&child->gameObject());
}

void LevelLoader::ShowLevelTitle() {
    UIManager* ui = Ui();
    eng::GameObject* title = ui ? ui->LevelTitleImage.gameObject() : nullptr;
    if (!title) return;
    const LevelInfo* level = gc_.currentLevel();
    if (auto* text = title->GetComponentInChildren<eng::Text>(true))
        text->set_text(std::to_string(gc_.curMapPage) + ". " + (level ? level->Name : std::string()));
    // An earlier title's tween must stop before the scale is reset, or it would go on flattening
    // the new title and then hide it.
    titleTween_.Kill();
    title->transform().set_localScale({1, 1, 1});
    title->SetActive(true);
    eng::Ref<eng::GameObject> ref = title;
    // Only the height shrinks: after 2 seconds of delay and 0.5 of tween the title is switched
    // off. The reference covers a title destroyed in the meantime.
    titleTween_ = eng::Tweens::Scale(title->transform(), eng::Vector3{1, 0, 1}, 0.5f).SetDelay(2).OnComplete([ref] {
        if (eng::GameObject* t = ref.get()) t->SetActive(false);
    });
}

void LevelLoader::OnLeaveLevel() {
    // The decay is applied before the mood is read, so the hub shows the mood as it is after the
    // level.
    gc_.mood().CheckMoodDecay();
    gc_.mood().ShowMood(gc_.mood().CurrentMood());
    if (auto* ui = Ui()) {
        ui->HideGamingUI();
        ui->ShowMainUI();
    }
    gc_.gameStatue = GameState::End;
    eng::Time::set_timeScale(1);
    gc_.canMissedWarned = false;
    gc_.IsPaused = false;
    if (auto* ui = Ui()) ui->SetLoading(false);
}
