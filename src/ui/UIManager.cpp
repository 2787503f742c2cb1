/*
 * Acts as the single front of the interface: it finds the scene's named objects, wires the
 * controls and passes most calls on to parts that do the work. The parts are built with the
 * manager, Awake resolves references and registers the pools that use them, and Start binds
 * controls and sets the first view. Callbacks that may outlive the manager reach it through a
 * checked Ref.
 */
#include "ui/UIManager.h"

#include <unordered_map>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "engine/ui/EventTrigger.h"
#include "play/NamedPoolSet.h"
#include "ui/AtlasCache.h"
#include "ui/ChildParts.h"
#include "ui/FloatTexts.h"
#include "ui/LoadingScreen.h"
#include "ui/PanelAnimator.h"
#include "ui/PlayScreen.h"
#include "ui/TipsBoxes.h"
#include "ui/TopTips.h"
#include "ui/TouchBlocker.h"
#include "ui/TweenList.h"
#include "ui/HairColorPanel.h"
#include "ui/ItemCells.h"
#include "ui/UiBinder.h"
#include "ui/UiPools.h"

// Stops the build when an event is added or removed without this number being changed along with
// it.
static_assert(UiEvents::kCount == 115, "the panel manager has 115 events");

void uievent::NoAction() { eng::Log::Info("NoAction"); }

UIManager::UIManager() { BuildParts(); }

// Copies the component and event bases, but starts with fresh references and its own parts.
// Sharing parts would leave them pointing at the other manager; the references are filled in by
// Awake.
UIManager::UIManager(const UIManager& other) : Component(other), UiRefs(), UiEvents(other) {
    BuildParts();
}

// Runs from the constructors, so the parts exist before Awake and a raise of the blocker before
// Start is counted. The manager is still under construction here: a part may store the reference,
// as TipsBoxes, TopTips and PlayScreen do, but should not use it yet.
void UIManager::BuildParts() {
    blocker_ = std::make_unique<TouchBlocker>();
    panels_ = std::make_unique<PanelAnimator>(*this);
    tweens_ = std::make_unique<TweenList>();
    pools_ = std::make_unique<UiPools>();
    atlases_ = std::make_unique<AtlasCache>();
    tips_ = std::make_unique<TipsBoxes>(*this);
    topTips_ = std::make_unique<TopTips>(*this);
    floatTexts_ = std::make_unique<FloatTexts>(*this);
    loading_ = std::make_unique<LoadingScreen>(*this);
    playScreen_ = std::make_unique<PlayScreen>(*this);
}

// Defined here, where the part types are complete, as deleting them through unique_ptr requires.
UIManager::~UIManager() = default;

// Can be asked at any time: with no manager instance the answer is false.
bool UIManager::IsTouchBlocked() {
    UIManager* ui = Instance();
    return ui && ui->blocker_->blocked();
}

// ---------------------------------------------------------------- creation and start

void UIManager::Awake() {
    SetInstance(this);
    ResolveReferences();
    RegisterInterfacePools();
    HidePlayExtras();
}

// Returns the first object with the name, or null. The walk goes on to the end after a match, so
// each call costs a full pass; ResolveReferences fills a map instead because it looks up many
// names.
eng::GameObject* UIManager::FindObject(std::string_view name) {
    eng::GameObject* found = nullptr;
    eng::World::Current().ForEachLiveObject(
        [&](eng::GameObject& g) {
            if (!found && g.name() == name) found = &g;
        },
        true);
    return found;
}

void UIManager::ResolveReferences() {
    // One walk, keeping the first object of each name: the manager's own
    // canvas first, then the rest of the loaded scenes.
    std::unordered_map<std::string_view, eng::GameObject*> byName;
    // emplace leaves an existing key alone, so the order of the two walks decides which of two
    // namesakes wins. The keys are views of the objects' own names: nothing may rename or destroy
    // an object while the map is in use.
    auto keep = [&](eng::GameObject& g) {
        if (!g.isDestroying()) byName.emplace(g.name(), &g);
    };
    gameObject().ForEachInHierarchy(keep, true);
    eng::World::Current().ForEachLiveObject(keep, true);
    ForEachLookedUp([&](auto& ref) {
        auto it = byName.find(ref.name());
        eng::GameObject* go = it == byName.end() ? nullptr : it->second;
        // Runs for a missing object too, so a reference left from an earlier lookup is replaced by
        // null.
        ref.Set(go);
        using Ref = std::decay_t<decltype(ref)>;
        // Component references name what is missing; plain objects may be absent.
        if (!go && !std::is_same_v<Ref, UiRef<eng::GameObject>>)
            eng::Log::Error(ref.name() + " is null");
    });
    // The hub scene hands these over too; they are taken from the canvas when there.
    auto quiet = [&](auto& ref) {
        // Unlike the loop above, a missing name leaves the reference as it is and logs nothing.
        if (auto it = byName.find(ref.name()); it != byName.end()) ref.Set(it->second);
    };
    quiet(StoreDialog);
    quiet(WantPanel);
    quiet(WantBtn);
    quiet(SeeWantToDoTips);
}

// Must follow ResolveReferences, which finds the root objects used as parents here. The names are
// the keys later used for lookup, such as "Tips" in TipsBoxes, so both sides have to change
// together.
void UIManager::RegisterInterfacePools() {
    RegisterPool("Tips", "UI/Tips", TipsRoot, 2);
    RegisterPool("AddScore", "UI/AddScoreText", AddScoreTextRoot, 2);
    // Sized for the normal and the extra hearts together.
    RegisterPool("HeartItem", "UI/HeartItem", TempRoot, heartCount + extHeartCount);
    RegisterPool("OilAddText", "UI/OilAddText", OilFloatTextRoot, 3);
}

void UIManager::HidePlayExtras() {
    // A braced list in a range loop needs pointers of one type, so a reference of another type has
    // to get a call of its own.
    for (auto* ref : {&GameEndUI, &LoadingAdsPanel, &LevelTitleImage, &CountDownText, &JumpTips,
                      &KickTips, &BabyStepTitle})
        ref->SetActive(false);
    BabyStepIndex.SetActive(false);
    BabySceneExitBtn.SetActive(false);
}

// Relies on the references resolved in Awake. Controls are bound before the views are switched,
// and the last step only begins the template loads, which may finish after Start has returned.
void UIManager::Start() {
    UiBinder::BindSliders(*this);
    UiBinder::BindEventButtons(*this);
    UiBinder::BindOwnButtons(*this);
    UiBinder::BindMapImage(*this);
    UiBinder::BindResolutionEntries(*this);
    UiBinder::BindInputFields(*this);
    BindJumpKickButtons();
    UiBinder::BindSelfItemButtons(*this);
    ItemCells::Bind(*this);
    HairColorPanel::Bind(*this);

    HideGamingUI();
    ShowMainUI();
    // The catcher and the loading screen follow their state: something may have
    // raised the blocker or started a loading wait before this start.
    StopTouchBG.SetActive(blocker_->blocked());
    // Only ever hides the panel: a loading wait that began earlier keeps it on screen.
    if (!IsLoading()) LoadingPanel.SetActive(false);
    // ShowMainUI does not touch these four, so they are hidden separately.
    for (auto* ref : {&BlackBGPanel, &OilDialogue, &TaskPanel, &BabyStepTitle})
        ref->SetActive(false);
    LoadTaskTemplates();
}

// Until a load calls back, its template member is not set by this method, so users of the
// templates have to allow for that. The callbacks check the Ref because the manager may be
// destroyed first.
void UIManager::LoadTaskTemplates() {
    eng::Ref<UIManager> self(this);
    auto& assets = eng::World::Current().assets();
    assets.LoadTemplateAsync("TaskItem", [self](eng::GameObject* tpl) {
        if (UIManager* m = self.get()) m->TaskItemTemplate = tpl;
    });
    assets.LoadTemplateAsync("TaskItemDes", [self](eng::GameObject* tpl) {
        if (UIManager* m = self.get()) m->TaskItemDesTemplate = tpl;
    });
}

void UIManager::OnDestroy() {
    // Boxes, panels and waits give their blocks back through their own holds.
    KillAllTweens();
}

// ---------------------------------------------------------------- blocker and panels

void UIManager::TouchBlock(bool block) { blocker_->Set(block, StopTouchBG); }

int UIManager::StopTouchCount() const { return blocker_->count(); }

void UIManager::ShowPanel(eng::GameObject* panel, bool animated, Action onShown, eng::Ease ease,
                          float seconds) {
    panels_->Show(panel, animated, std::move(onShown), ease, seconds);
}

void UIManager::HidePanel(eng::GameObject* panel, bool animated, Action onHidden, eng::Ease ease,
                          float seconds) {
    panels_->Hide(panel, animated, std::move(onHidden), ease, seconds);
}

// Gives the same front page from wherever it is called, by showing the three default objects and
// hiding each listed panel. A new panel of the main menu belongs in the second list, or it would
// stay open over the front page.
void UIManager::ShowMainUI() {
    for (auto* ref : {&MainUI, &DefaultPanel, &DefaultCreat}) ref->SetActive(true);
    for (auto* ref : {&PackagePanel, &PackageItemDetail, &ShowItemPanel, &StorePanel, &CreatPanel,
                      &FreedomCreat, &ChooseMapPanel, &GameKeyPanel, &VerifyingKeyPanel,
                      &GameSettingPanel, &ThanksPanel})
        ref->SetActive(false);
}

void UIManager::HideMainUI() { MainUI.SetActive(false); }

// Clears what the last run left on the play screen. The zeros are written straight to the widgets,
// without SetScore or SetEnergy, so real values must be set after this call.
void UIManager::ResetGamingUI() {
    GamingUI.SetActive(true);
    GameResultPanel.SetActive(false);
    GamingSettingPanel.SetActive(false);
    for (auto* ref : {&Score, &CurEnergy, &MaxEnergy}) ref->SetText("0");
    EnergyFiledImage.Do([](eng::Image& img) { img.set_fillAmount(0); });
    // The button shows the pause icon while the game runs; the play icon belongs to the paused
    // state, which a reset leaves.
    uichild::SetActive(GamePauseBtn.gameObject(), "PauseImage", true);
    uichild::SetActive(GamePauseBtn.gameObject(), "PlayImage", false);
    PauseText.SetActive(false);
    TouchPanel.SetActive(true);
}

void UIManager::HideGamingUI() { GamingUI.SetActive(false); }

// ---------------------------------------------------------------- controls

void UIManager::BindButton(eng::Button* button, Action action) {
    if (!button) return;
    // Adds a listener and replaces none, so binding a button twice runs the action twice. The
    // sound comes after the action and also for an empty one. TipsBox adds its listeners directly
    // and so plays the click itself.
    button->onClick.AddListener([action = std::move(action)] {
        if (action) action();
        PlayClick();
    });
}

// Makes a plain callback that raises one event. It keeps a pointer to the member and not its
// listeners, so those added later are raised too; once the manager is gone it does nothing.
UIManager::Action UIManager::Raiser(EventField<> UiEvents::*event) {
    eng::Ref<UIManager> self(this);
    return [self, event] {
        if (UIManager* m = self.get()) (m->*event)();
    };
}

void UIManager::AddTrigger(eng::GameObject* object, eng::PointerEventKind kind,
                           std::function<void(eng::PointerEvent&)> callback) {
    if (!object) return;
    auto* trigger = object->GetComponent<eng::EventTrigger>();
    // An existing trigger is reused, so callbacks for different pointer events on one object share
    // a component.
    if (!trigger) trigger = object->AddComponent<eng::EventTrigger>();
    trigger->Set(kind, std::move(callback));
}

// Hands out the one stored function by reference, so assigning to the result installs the sound
// for every manager. As a local static it is built on first use and does not depend on the
// start-up order of other globals.
std::function<void()>& UIManager::ClickSound() {
    static std::function<void()> sound;
    return sound;
}

void UIManager::PlayClick() {
    // An empty function would throw when called, so clicks stay silent until a sound is installed.
    if (auto& sound = ClickSound()) sound();
}

void UIManager::NoAction() { uievent::NoAction(); }

// ---------------------------------------------------------------- remembered tweens

void UIManager::AddTween(eng::Tween tween) { tweens_->Add(tween); }

// Reaches only the tweens given to AddTween; a TipsBox, for one, keeps its opening and closing
// tweens itself.
void UIManager::KillAllTweens() { tweens_->KillAll(); }

size_t UIManager::TweenCount() const { return tweens_->size(); }

// ---------------------------------------------------------------- message boxes and texts

void UIManager::ShowTips(std::string text, float seconds, Action confirm, Action close,
                         float closeDelay, float confirmDelay) {
    // The request is filled by position, in the order of the fields in TipsBox::Request. The two
    // delays are both floats and so are the seconds, so swapping them would still compile. The
    // last value chooses the animated opening.
    tips_->Show({std::move(text), seconds, std::move(confirm), std::move(close), closeDelay,
                 confirmDelay, true});
}

void UIManager::ShowTipsInstant(std::string text, float seconds, Action confirm, Action close,
                                float closeDelay, float confirmDelay) {
    tips_->Show({std::move(text), seconds, std::move(confirm), std::move(close), closeDelay,
                 confirmDelay, false});
}

void UIManager::ShowTipsWaitReady(bool animated, std::string text, float seconds, Action confirm,
                                  Action close) {
    // Takes the waiting routine even when the pool already exists, whereas ShowTips tries to show
    // the box at once.
    tips_->ShowWhenReady(animated, std::move(text), seconds, std::move(confirm), std::move(close));
}

bool UIManager::IsTipsReady() const { return tips_->IsReady(); }

void UIManager::ShowTopTip(std::string text) { topTips_->Show(std::move(text)); }

void UIManager::ShowMissCanText() { floatTexts_->ShowMissCanText(); }

void UIManager::ShowAddScore(int points) { floatTexts_->ShowAddScore(points); }

void UIManager::ShowOilAddText() { floatTexts_->ShowOilAddText(); }

// ---------------------------------------------------------------- loading, sprites, pools

void UIManager::SetLoading(bool show) { loading_->Set(show); }

bool UIManager::IsLoading() const { return loading_->isLoading(); }

void UIManager::SetSprite(const std::string& atlasName, eng::Image* image,
                          const std::string& spriteName) {
    atlases_->SetSprite(atlasName, image, spriteName);
}

void UIManager::SetItemSprite(eng::Image* image, int spriteId) {
    // Id 0 stands for no sprite and clears the image. Another id is used as a decimal name in the
    // "UI" atlas: 12 looks up the sprite "12".
    if (spriteId == 0) {
        atlases_->Clear(image);
        return;
    }
    atlases_->SetSprite("UI", image, std::to_string(spriteId));
}

void UIManager::RegisterPool(const std::string& name, const std::string& path,
                             eng::Transform* parent, int count) {
    pools_->Register(name, path, parent, count);
}

// TipsBoxes asks this set for "Tips" and takes a null result to mean that the pool is not ready.
NamedPoolSet& UIManager::pools() { return pools_->set(); }

// ---------------------------------------------------------------- play screen

void UIManager::SetScore(int score, float delay) { playScreen_->SetScore(score, delay); }

void UIManager::SetEnergy(float current, float maximum) {
    playScreen_->SetEnergy(current, maximum);
}

// The row is filled from the "HeartItem" pool registered in Awake, so a change to the heart counts
// affects both places.
void UIManager::ShowHearts(eng::Transform* row, int hearts, int extraHearts, int shown,
                           bool showEmpty) {
    playScreen_->ShowHearts(row, hearts, extraHearts, shown, showEmpty);
}

void UIManager::BindJumpKickButtons() { playScreen_->BindJumpKickButtons(); }
