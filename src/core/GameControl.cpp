/*
 * Holds the game's one lasting controller: it builds the parts, lets a single instance survive
 * scene loads, and passes calls on to the part that does the work. The constructor wires the parts
 * together, Awake decides whether this instance stays or goes, and Start runs the start-up
 * sequence for the one that stays. After that Update only advances item cooldowns, and the rest
 * happens when screens and level objects call in. Parts that need each other mostly meet through
 * the controller reference they were given, while a few take their partners directly.
 */
#include "core/GameControl.h"

#include "core/CommandConsole.h"
#include "core/HubLinks.h"
#include "core/HubModels.h"
#include "core/LevelEnd.h"
#include "core/LevelGuides.h"
#include "core/LevelLoader.h"
#include "core/LevelMap.h"
#include "core/LevelResults.h"
#include "core/PanelBindings.h"
#include "core/PauseControl.h"
#include "core/ResultPanel.h"
#include "core/SceneEntries.h"
#include "core/SceneExits.h"
#include "core/ServerPing.h"
#include "core/ScreenTexts.h"
#include "core/NetworkTime.h"
#include "core/PlayDate.h"
#include "core/RedeemCodes.h"
#include "core/SettingsPanel.h"
#include "core/ThanksList.h"
#include "core/StartupSequence.h"
#include "play/PostEffectControl.h"
#include "core/SupportKey.h"
#include "data/GameData.h"
#include "data/GameSettings.h"
#include "economy/AdRewards.h"
#include "economy/Backpack.h"
#include "economy/Coins.h"
#include "economy/BackpackPanel.h"
#include "economy/Store.h"
#include "economy/DailyGift.h"
#include "economy/GiftPacks.h"
#include "economy/ItemPreview.h"
#include "economy/ItemUse.h"
#include "economy/LevelItemUse.h"
#include "economy/RandomRewards.h"
#include "economy/Growth.h"
#include "economy/LevelItemButtons.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "machine/CharacterMood.h"
#include "machine/ColaMachine.h"
#include "machine/Crafting.h"
#include "machine/Recipes.h"
#include "machine/MachineMaterials.h"
#include "machine/OilMarket.h"
#include "machine/Pets.h"
#include "machine/TaskList.h"
#include "machine/Wishes.h"
#include "machine/Tasks.h"
#include "play/Player.h"

// The declared size of 10 has to match the list: with fewer strings the last entries would be null
// pointers, with more it would not compile.
const std::array<const char*, 10> GameControl::loadingTips = {
    "进入关卡需要带上可乐！",
    "收到伤害也会扣分的！",
    "得分75%以上为优秀！",
    "得分100%为完美！",
    "得分越高，成绩越高，金币越多！",
    "跟着红色得分点走绝对没错！",
    "炸弹的伤害很高，注意不要碰到！",
    "通常夹子都是用来夹住罐子的。",
    "尖刺陷阱不会影响罐子，就像鱼钩不影响人。",
    "弹簧和水母的效果有点像但是又有不同。",
};

// Members are initialised in the order the header declares them, whatever this list says, so a
// part must be declared after those it dereferences. Coins takes *growth_ and *tasks_, Growth
// takes *backpack_ and *tasks_, and Backpack takes *tasks_, which gives tasks, backpack, growth,
// coins. Parts given *this receive a controller whose later pointers are still null: a constructor
// that called store() before store_ was set would dereference null. Destruction runs in reverse,
// so a part goes before the ones it was built on.
GameControl::GameControl()
    : tasks_(std::make_unique<Tasks>()),
      backpack_(std::make_unique<Backpack>(*tasks_)),
      growth_(std::make_unique<Growth>(*backpack_, *tasks_)),
      coins_(std::make_unique<Coins>(*growth_, *tasks_)),
      mood_(std::make_unique<CharacterMood>()),
      wishes_(std::make_unique<Wishes>(*mood_, *growth_, *tasks_)),
      oil_(std::make_unique<OilMarket>(*this)),
      taskList_(std::make_unique<TaskList>(*tasks_)),
      machine_(std::make_unique<MachineMaterials>(*backpack_)),
      colaMachine_(std::make_unique<ColaMachine>(*this)),
      crafting_(std::make_unique<Crafting>(*this)),
      recipes_(std::make_unique<Recipes>(*this, *wishes_)),
      dailyGift_(std::make_unique<DailyGift>(*backpack_)),
      backpackPanel_(std::make_unique<BackpackPanel>(*this)),
      store_(std::make_unique<Store>(*this)),
      itemUse_(std::make_unique<ItemUse>(*this)),
      rewards_(std::make_unique<RandomRewards>(*this)),
      giftPacks_(std::make_unique<GiftPacks>(*this)),
      preview_(std::make_unique<ItemPreview>(*this)),
      itemButtons_(std::make_unique<LevelItemButtons>()),
      levelItems_(std::make_unique<LevelItemUse>(*this)),
      adRewards_(std::make_unique<AdRewards>(*this)),
      screen_(std::make_unique<ScreenTexts>(*this)),
      startup_(std::make_unique<StartupSequence>(*this)),
      bindings_(std::make_unique<PanelBindings>()),
      loader_(std::make_unique<LevelLoader>(*this)),
      levelEnd_(std::make_unique<LevelEnd>(*this)),
      results_(std::make_unique<LevelResults>(*this)),
      resultPanel_(std::make_unique<ResultPanel>(*this)),
      pause_(std::make_unique<PauseControl>(*this)),
      levelMap_(std::make_unique<LevelMap>(*this)),
      exits_(std::make_unique<SceneExits>(*this)),
      hubModels_(std::make_unique<HubModels>()),
      pets_(std::make_unique<Pets>(*hubModels_, *tasks_)),
      settingsPanel_(std::make_unique<SettingsPanel>(*this)),
      entries_(std::make_unique<SceneEntries>(*this)),
      guides_(std::make_unique<LevelGuides>(*this)),
      console_(std::make_unique<CommandConsole>(*this)),
      redeem_(std::make_unique<RedeemCodes>(*this)),
      thanks_(std::make_unique<ThanksList>(*this)),
      playDate_(std::make_unique<PlayDate>(*this)),
      networkClock_(std::make_unique<NetworkTime>(*this)),
      serverPing_(std::make_unique<ServerPing>(*this)) {}

// Defaulted here and not in the header, because unique_ptr needs the complete part types to delete
// them and the header only forward-declares them.
GameControl::~GameControl() = default;

// Settles which controller lives on. On the first hub load Instance() is empty and this object
// takes the place; on a return to the hub the scene brings another one, which finds the first and
// removes itself. The constructor has already run by then, so even a duplicate has built a full
// set of parts, and part constructors should not change shared state.
void GameControl::Awake() {
    GameControl* live = Instance();
    if (live && live != this) {
        // The hub scene was loaded again: the controller of the first load goes on.
        duplicate_ = true;
        gameObject().SetActive(false);
        eng::GameObject::Destroy(&gameObject());
        return;
    }
    // From here on the code runs for the surviving controller alone, so reloading the hub neither
    // draws a new support key nor stamps the advert marks again.
    SetInstance(this);
    eng::GameObject::DontDestroyOnLoad(&gameObject());
    SupportKey::CurrentKey = SupportKey::DrawKey();
    adRewards_->StampForcedAdMarks();
    eng::Platform::display().SetVSyncCount(0);
    eng::Platform::display().SetTargetFrameRate(60);
    taskList_->LoadIcons();
}

void GameControl::Start() {
    // Guards against Start still reaching an instance that Awake has turned away, which would run
    // the start-up a second time.
    if (!duplicate_) startup_->Run();
}

void GameControl::Update() {
    // Cooldowns stand still outside a level, since gameStatue is then End.
    if (gameStatue == GameState::Playing) itemButtons_->TickCooldowns(eng::Time::deltaTime());
}

// The pointer refers to the record inside GameData's map, so changes made through it reach the
// shared data, and it is valid only while that entry exists. Callers must check for null: a fresh
// controller has currentLevelId -1, and an id without a record gives null as well.
LevelInfo* GameControl::currentLevel() const {
    auto& levels = GameData::Get().Levels;
    auto it = levels.find(currentLevelId);
    return it == levels.end() ? nullptr : &it->second;
}

bool GameControl::IsSimpleMode() { return GameSettings::Get().LevelDifficulty == 0; }

namespace {
// Both parameters are taken by value so that they are kept in the coroutine's frame. With
// references, the action passed to DelayInvoke would be gone by the time the wait ends.
eng::Routine DelayRoutine(std::function<void()> action, float seconds) {
    co_await eng::Wait::Realtime(seconds);
    if (action) action();
}
}  // namespace

// The routine belongs to this component, so a pending action depends on the controller and not on
// the object that asked for it. Anything the action captures must therefore still be valid when it
// runs, for instance after a scene change.
void GameControl::DelayInvoke(std::function<void()> action, float seconds) {
    StartRoutine(DelayRoutine(std::move(action), seconds), "DelayInvoke");
}

bool GameControl::ChangeCoins(int amount) { return coins_->ChangeCoins(amount); }
void GameControl::CheckTasks(int id) { tasks_->CheckTasks(id); }
void GameControl::AddToBackpack(ItemRecord& item, int count, bool copyFirst) {
    backpack_->AddToBackpack(item, count, copyFirst);
}
void GameControl::UpdateHearts() { growth_->UpdateHearts(); }
void GameControl::SetMood(Mood mood) { mood_->SetMood(mood); }
// The mood is set first and the camera effects are applied after it. SetMood above changes the
// mood without touching the effects.
void GameControl::ShowPlayMood(Mood mood) {
    mood_->ShowPlayMood(mood);
    PostEffectControl::ApplyMoodAll();
}
void GameControl::StartCurrentLevel() { loader_->StartCurrentLevel(); }
void GameControl::ShowLevelTitle() { loader_->ShowLevelTitle(); }
void GameControl::ShowGameEndPanel() { resultPanel_->ShowGameEndPanel(); }
void GameControl::OnGoalReached() { levelEnd_->OnGoalReached(); }
void GameControl::OnLevelFailed() { levelEnd_->OnLevelFailed(); }
void GameControl::OnCanMissed() { levelEnd_->OnCanMissed(); }
void GameControl::OnLivesExhausted() { levelEnd_->OnLivesExhausted(); }
void GameControl::OnEnergyExhausted() { levelEnd_->OnEnergyExhausted(); }
void GameControl::NextLevel() { levelEnd_->NextLevel(); }
void GameControl::RestartLevel() { levelEnd_->RestartLevel(); }
void GameControl::SetPaused(bool paused) { pause_->SetPaused(paused); }
void GameControl::ResumeWithCountdown() { pause_->ResumeWithCountdown(); }
void GameControl::SetTouchControls(bool on) { pause_->SetTouchControls(on); }
void GameControl::LeaveToHub() { exits_->LeaveToHub(); }
// Both lock checks are static on LevelMap, so the answer does not depend on the state of this
// controller's levelMap_.
bool GameControl::IsLevelLocked(int levelId) const { return LevelMap::IsLevelLocked(levelId); }
bool GameControl::IsSimpleLevelLocked(int levelId) const { return LevelMap::IsSimpleLevelLocked(levelId); }
void GameControl::ShowModelGroup(ModelGroup group) { hubModels_->ShowModelGroup(group); }
void GameControl::ShowDefaultModels() { hubModels_->ShowDefaultModels(); }
bool GameControl::OpenLink(const std::string& url) { return HubLinks::OpenLink(url); }
bool GameControl::CopyToClipboard(const std::string& text) { return HubLinks::CopyToClipboard(text); }
bool GameControl::EnterItemScene(const ItemRecord& item) { return entries_->EnterItemScene(item); }
void GameControl::OnPracticeCourseFinished() { entries_->OnPracticeCourseFinished(); }
void GameControl::OpenLevelGuide() { guides_->OpenLevelGuide(); }
void GameControl::HandleCommandInput(const std::string& text) { console_->HandleCommandInput(text); }
void GameControl::RefreshShadowProjector() { SettingsPanel::RefreshShadowProjector(); }
// Returns at once with a handle; the result comes later through the callback, which is moved along
// and not kept here.
eng::RoutineHandle GameControl::FetchNetworkTime(std::function<void()> done) {
    return networkClock_->FetchNetworkTime(std::move(done));
}
eng::RoutineHandle GameControl::PingServer(std::function<void()> onSuccess, std::function<void()> onFailure) {
    return serverPing_->PingServer(std::move(onSuccess), std::move(onFailure));
}
