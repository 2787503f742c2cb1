#pragma once
// The game controller: the game state, the selected level and the per-level
// counters, the play speed and the start-up of the game. It coordinates; each
// operation lives on a small class of the subsystem that owns it, which the
// controller owns and forwards to. It lives in the hub scene, survives into the
// level scenes, and is reached through Instance().
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "data/ItemRecord.h"
#include "data/LevelInfo.h"
#include "data/Mood.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSingleton.h"
#include "engine/platform/DateTime.h"

class Player;
class Tasks;
class Backpack;
class Growth;
class Coins;
class CharacterMood;
class Wishes;
class Pets;
class OilMarket;
class TaskList;
class MachineMaterials;
class ColaMachine;
class Crafting;
class Recipes;
class DailyGift;
class BackpackPanel;
class Store;
class ItemUse;
class RandomRewards;
class GiftPacks;
class ItemPreview;
class LevelItemButtons;
class LevelItemUse;
class AdRewards;
class ScreenTexts;
class StartupSequence;
class PanelBindings;
class LevelLoader;
class LevelEnd;
class LevelResults;
class ResultPanel;
class PauseControl;
class LevelMap;
class SceneExits;
class HubModels;
class SettingsPanel;
class SceneEntries;
class LevelGuides;
class CommandConsole;
class RedeemCodes;
class ThanksList;
class PlayDate;
class NetworkTime;
class ServerPing;
struct ItemRecord;
enum class ModelGroup;

class GameControl : public eng::Component, public eng::SceneSingleton<GameControl> {
public:
    // ---- the level's objects ----
    static inline eng::Ref<Player> curPlayer;
    static inline eng::Ref<eng::GameObject> curPlayerObject;
    static inline eng::Ref<eng::GameObject> curCanObject;
    static inline std::string curSceneName;
    static constexpr int AllSelfMadeCokeCount = 180;

    // ---- game state ----
    GameState gameStatue = GameState::End;
    bool IsPaused = false;
    bool isFirstLoginToday = false;

    // ---- the level in play ----
    int curMapPage = 0;  // the selected level, 0 to 15
    int currentLevelId = -1;  // -1: none
    float levelStartTime = 0;
    float levelEndTime = 0;
    int levelCoins = 0;
    int canGoalCoins = 0;
    int rewardItemCount = 0;
    int levelTotalScore = 0;  // score items add theirs when they start
    std::vector<ItemRecord> gameCompleteRemoveList;
    bool canMissedWarned = false;
    bool FastStartMood = false;
    int PlayerHitCount = 0;
    int KickHitCount = 0;
    int CokeCanHitCount = 0;

    // ---- online ----
    // The last time FetchNetworkTime obtained, local; MinValue until then.
    eng::DateTime networkTime;

    // ---- play speed ----
    static constexpr std::array<float, 5> timeScaleOptions{1.0f, 1.25f, 1.5f, 2.0f, 0.75f};
    float timeScale = 1.0f;
    int timeScaleIndex = 0;

    // ---- the level map ----
    int tipIndex = 0;
    static const std::array<const char*, 10> loadingTips;

    GameControl();
    GameControl(const GameControl&) = delete;
    ~GameControl() override;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The record of the level in play, or none.
    LevelInfo* currentLevel() const;

    // ---- the parts ----
    Tasks& tasks() { return *tasks_; }
    Backpack& backpack() { return *backpack_; }
    Growth& growth() { return *growth_; }
    Coins& coins() { return *coins_; }
    CharacterMood& mood() { return *mood_; }
    Wishes& wishes() { return *wishes_; }
    Pets& pets() { return *pets_; }
    OilMarket& oil() { return *oil_; }
    TaskList& taskList() { return *taskList_; }
    MachineMaterials& machine() { return *machine_; }
    ColaMachine& colaMachine() { return *colaMachine_; }
    Crafting& crafting() { return *crafting_; }
    Recipes& recipes() { return *recipes_; }
    DailyGift& dailyGift() { return *dailyGift_; }
    BackpackPanel& backpackPanel() { return *backpackPanel_; }
    Store& store() { return *store_; }
    ItemUse& itemUse() { return *itemUse_; }
    RandomRewards& rewards() { return *rewards_; }
    GiftPacks& giftPacks() { return *giftPacks_; }
    ItemPreview& preview() { return *preview_; }
    LevelItemButtons& itemButtons() { return *itemButtons_; }
    LevelItemUse& levelItems() { return *levelItems_; }
    AdRewards& adRewards() { return *adRewards_; }
    ScreenTexts& screen() { return *screen_; }
    StartupSequence& startup() { return *startup_; }
    PanelBindings& bindings() { return *bindings_; }
    LevelLoader& loader() { return *loader_; }
    LevelEnd& levelEnd() { return *levelEnd_; }
    LevelResults& results() { return *results_; }
    ResultPanel& resultPanel() { return *resultPanel_; }
    PauseControl& pause() { return *pause_; }
    LevelMap& levelMap() { return *levelMap_; }
    SceneExits& exits() { return *exits_; }
    HubModels& hubModels() { return *hubModels_; }
    SettingsPanel& settingsPanel() { return *settingsPanel_; }
    SceneEntries& entries() { return *entries_; }
    LevelGuides& guides() { return *guides_; }
    CommandConsole& console() { return *console_; }
    RedeemCodes& redeem() { return *redeem_; }
    ThanksList& thanks() { return *thanks_; }
    PlayDate& playDate() { return *playDate_; }
    NetworkTime& networkClock() { return *networkClock_; }
    ServerPing& serverPing() { return *serverPing_; }

    // ---- what the rest of the game calls on the controller ----
    bool ChangeCoins(int amount);
    void CheckTasks(int id);
    void AddToBackpack(ItemRecord& item, int count, bool copyFirst);
    void UpdateHearts();
    void SetMood(Mood mood);
    // The mood on the play screen, and the cameras' mood effects to match.
    void ShowPlayMood(Mood mood);
    void StartCurrentLevel();
    void ShowLevelTitle();
    void ShowGameEndPanel();
    void OnGoalReached();
    void OnLevelFailed();
    void OnCanMissed();
    void OnLivesExhausted();
    void OnEnergyExhausted();
    void NextLevel();
    void RestartLevel();
    void SetPaused(bool paused);
    void ResumeWithCountdown();
    void SetTouchControls(bool on);
    void LeaveToHub();
    bool IsLevelLocked(int levelId) const;
    bool IsSimpleLevelLocked(int levelId) const;
    void ShowModelGroup(ModelGroup group);
    void ShowDefaultModels();
    bool OpenLink(const std::string& url);
    bool CopyToClipboard(const std::string& text);
    bool EnterItemScene(const ItemRecord& item);
    // The practice course's last step is passed: its win effect, then its reward.
    void OnPracticeCourseFinished();
    void OpenLevelGuide();
    void HandleCommandInput(const std::string& text);
    static void RefreshShadowProjector();
    // Offered to the screens; nothing in the game starts them. Each runs as a
    // routine of the controller and stops with it.
    eng::RoutineHandle FetchNetworkTime(std::function<void()> done);
    eng::RoutineHandle PingServer(std::function<void()> onSuccess, std::function<void()> onFailure);

    // Runs the action once after that many real seconds (the time scale does not matter).
    void DelayInvoke(std::function<void()> action, float seconds);

    // Normal mode (the can must reach the goal) or simple mode.
    static bool IsSimpleMode();

private:
    std::unique_ptr<Tasks> tasks_;
    std::unique_ptr<Backpack> backpack_;
    std::unique_ptr<Growth> growth_;
    std::unique_ptr<Coins> coins_;
    std::unique_ptr<CharacterMood> mood_;
    std::unique_ptr<Wishes> wishes_;
    std::unique_ptr<OilMarket> oil_;
    std::unique_ptr<TaskList> taskList_;
    std::unique_ptr<MachineMaterials> machine_;
    std::unique_ptr<ColaMachine> colaMachine_;
    std::unique_ptr<Crafting> crafting_;
    std::unique_ptr<Recipes> recipes_;
    std::unique_ptr<DailyGift> dailyGift_;
    std::unique_ptr<BackpackPanel> backpackPanel_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<ItemUse> itemUse_;
    std::unique_ptr<RandomRewards> rewards_;
    std::unique_ptr<GiftPacks> giftPacks_;
    std::unique_ptr<ItemPreview> preview_;
    std::unique_ptr<LevelItemButtons> itemButtons_;
    std::unique_ptr<LevelItemUse> levelItems_;
    std::unique_ptr<AdRewards> adRewards_;
    std::unique_ptr<ScreenTexts> screen_;
    std::unique_ptr<StartupSequence> startup_;
    std::unique_ptr<PanelBindings> bindings_;
    std::unique_ptr<LevelLoader> loader_;
    std::unique_ptr<LevelEnd> levelEnd_;
    std::unique_ptr<LevelResults> results_;
    std::unique_ptr<ResultPanel> resultPanel_;
    std::unique_ptr<PauseControl> pause_;
    std::unique_ptr<LevelMap> levelMap_;
    std::unique_ptr<SceneExits> exits_;
    std::unique_ptr<HubModels> hubModels_;
    std::unique_ptr<Pets> pets_;
    std::unique_ptr<SettingsPanel> settingsPanel_;
    std::unique_ptr<SceneEntries> entries_;
    std::unique_ptr<LevelGuides> guides_;
    std::unique_ptr<CommandConsole> console_;
    std::unique_ptr<RedeemCodes> redeem_;
    std::unique_ptr<ThanksList> thanks_;
    std::unique_ptr<PlayDate> playDate_;
    std::unique_ptr<NetworkTime> networkClock_;
    std::unique_ptr<ServerPing> serverPing_;
    bool duplicate_ = false;
};
