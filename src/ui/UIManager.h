#pragma once
// The panel manager: the one component that owns the hub's and the play
// screen's interface. It sits on the root of the hub canvas (template
// "UI/HubCanvas"), which is kept across scene loads, so the manager, its
// references and its events live as long as the game does: a hub reload drops
// its own copy of the canvas and the handlers stored in the events stay.
//
// When it wakes it finds every object of the name lists (UiNames.h) by exact
// name and registers its interface pools; at start it binds every control to
// its event and shows the hub in its default state. Controls read their event
// when they fire, so handlers may be stored before or after that:
//
//   UIManager& ui = *UIManager::Instance();
//   ui.OnPackageBtnClick = [] {
//       UIManager* m = UIManager::Instance();
//       m->ShowPanel(m->PackagePanel, true, {}, eng::Ease::OutBack, 0.4f);
//   };
//   ui.ShowTips("购买成功！");
//
// Handlers should reach the manager through Instance() when they run rather
// than keep a pointer to it.
//
// Everything here runs on the main thread. Each animated panel, each open
// message box and each loading wait holds one raise of the input blocker until
// it ends, however it ends (a killed tween or a destroyed box releases it too).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSingleton.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandler.h"
#include "ui/UiEvents.h"
#include "ui/UiRefs.h"

class NamedPoolSet;
class TouchBlocker;
class PanelAnimator;
class TweenList;
class TipsBoxes;
class TopTips;
class FloatTexts;
class LoadingScreen;
class AtlasCache;
class UiPools;
class PlayScreen;

class UIManager : public eng::Component,
                  public eng::SceneSingleton<UIManager>,
                  public UiRefs,
                  public UiEvents {
public:
    using Action = std::function<void()>;

    // ---- sizes of the item lists; the carry limit ----
    static constexpr int packagePageItemCount = 20;
    static constexpr int storeItemCount = 9;
    static constexpr int creatDefaultItemCount = 9;
    static constexpr int creatFreedomItemCount = 9;
    static constexpr int creatSelfItemCount = 10;
    static constexpr int maxSelfItemCount = 5;
    static constexpr int heartCount = 13;
    static constexpr int extHeartCount = 3;
    static constexpr int recipeItemCount = 6;

    UIManager();
    UIManager(const UIManager& other);  // a copy from a template starts fresh
    ~UIManager() override;

    // The current manager (the last one created), or none.
    using eng::SceneSingleton<UIManager>::Instance;
    // True while the input blocker is up; the player's input loop ends on it.
    static bool IsTouchBlocked();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- input blocker ----
    // Raises (true) or lowers (false) the blocker; it is up while raises outnumber lowerings.
    void TouchBlock(bool block);
    // Outstanding raises; negative after an unmatched lowering.
    int StopTouchCount() const;

    // ---- panels ----
    // Animated: raises the blocker, scales the panel up from 0 in unscaled time,
    // then lowers the blocker and runs onShown. Not animated: shows it and runs
    // onShown at once. A newer show or hide of the same panel replaces a running one.
    void ShowPanel(eng::GameObject* panel, bool animated = true, Action onShown = {},
                   eng::Ease ease = eng::Ease::OutBack, float seconds = 0.4f);
    // Animated: raises the blocker, scales the panel down to 0, hides it, lowers
    // the blocker and runs onHidden. Not animated: hides it and runs onHidden at once.
    void HidePanel(eng::GameObject* panel, bool animated = true, Action onHidden = {},
                   eng::Ease ease = eng::Ease::InBack, float seconds = 0.4f);
    void ShowMainUI();
    void HideMainUI();
    void ResetGamingUI();
    void HideGamingUI();

    // ---- controls ----
    // Adds a click listener that runs the action, then the click sound. A missing button is
    // ignored.
    static void BindButton(eng::Button* button, Action action);
    // An action that raises one of this manager's events when it runs, reading the
    // event then: BindButton(btn, ui.Raiser(&UIManager::OnWantBtnClick)).
    Action Raiser(EventField<> UiEvents::*event);
    // Makes callback the object's only listener of that kind (adding an event trigger when needed).
    static void AddTrigger(eng::GameObject* object, eng::PointerEventKind kind,
                           std::function<void(eng::PointerEvent&)> callback);
    // The button click sound.
    static void PlayClick();
    // What plays the click sound; the sound manager installs it (the button
    // click source, restarted, at volume factor 1). Empty: silent.
    static std::function<void()>& ClickSound();
    // The default handler of every event: logs "NoAction".
    static void NoAction();
    // Finds the object of that exact name in the loaded scenes (inactive ones
    // too) and returns its part of type T (T may be eng::GameObject or
    // eng::Transform); none, with the log line "<name> is null", when the object is missing.
    template <class T>
    static T* FindComponent(std::string_view name);

    // ---- remembered tweens ----
    void AddTween(eng::Tween tween);
    void KillAllTweens();
    size_t TweenCount() const;

    // ---- message boxes, top tips and floating texts ----
    // A message box with a confirm and a close button. seconds > 0 closes it by
    // itself after that many real seconds, running neither action; a button
    // delay > 0 keeps that button unclickable for that many real seconds. Each
    // button closes the box and runs its action at the click; later clicks do nothing.
    void ShowTips(std::string text, float seconds = -1, Action confirm = {}, Action close = {},
                  float closeDelay = 0, float confirmDelay = 0);
    // The same box shown at full size at once.
    void ShowTipsInstant(std::string text, float seconds = -1, Action confirm = {},
                         Action close = {}, float closeDelay = 0, float confirmDelay = 0);
    // Waits until boxes can be shown, then shows one (no auto-close, no delays).
    void ShowTipsWaitReady(bool animated, std::string text, float seconds, Action confirm,
                           Action close);
    // True once the pool "Tips" exists.
    bool IsTipsReady() const;
    // Queues a tip that slides down from the top edge; queued tips show one after another.
    void ShowTopTip(std::string text);
    // Slides the missed-can banner across the screen.
    void ShowMissCanText();
    // Floats a score change ("+5", "-10", "0") over the play screen.
    void ShowAddScore(int points);
    // Floats the oil panel's text upwards.
    void ShowOilAddText();

    // ---- loading screen ----
    // true: shows the loading screen, restarting it at 0 %; false: the work is done,
    // the screen hides once its bar is full and has rested 0.8 s.
    void SetLoading(bool show);
    bool IsLoading() const;

    // ---- sprites ----
    // Shows the named sprite of the named atlas on the image ("NoTexture" when the
    // atlas lacks it), loading the atlas on first use. The latest call for an image wins.
    void SetSprite(const std::string& atlasName, eng::Image* image, const std::string& spriteName);
    // An item's icon from the atlas "UI"; sprite id 0 clears the image.
    void SetItemSprite(eng::Image* image, int spriteId);

    // ---- pools of interface templates ----
    // Makes a named pool of the template at path under parent, count made in advance; once per
    // path.
    void RegisterPool(const std::string& name, const std::string& path, eng::Transform* parent,
                      int count);
    // The manager's own pools: "Tips", "AddScore", "HeartItem", "OilAddText" and any registered
    // later.
    NamedPoolSet& pools();

    // ---- play screen ----
    // Writes the score now (delay 0) or after delay seconds of game time.
    void SetScore(int score, float delay = 0);
    // Energy texts rounded up and the bar filled to current / maximum (0 when maximum is 0).
    void SetEnergy(float current, float maximum);
    // Draws a row of heart icons: normal, then extra, then (with showEmpty) empty ones, up to shown
    // icons.
    void ShowHearts(eng::Transform* row, int hearts, int extraHearts, int shown, bool showEmpty);
    // Binds the jump and kick buttons for the current "Inverse" setting and sets their icons.
    void BindJumpKickButtons();

    // ---- state other parts read and write ----
    // The highlight now shown in each list family.
    eng::Ref<eng::GameObject> selectedPackageItemBG, selectedStoreItemBG, selectedCreatItemBG;
    // Cooldown pictures of the carried-item buttons, in slot order.
    std::vector<eng::Ref<eng::Image>> selfItemCdImage;
    // Loaded at start from "TaskItem" and "TaskItemDes".
    eng::Ref<eng::GameObject> TaskItemTemplate, TaskItemDesTemplate;

private:
    friend class UiBinder;
    void BuildParts();
    void ResolveReferences();
    void RegisterInterfacePools();
    void HidePlayExtras();
    void LoadTaskTemplates();
    static eng::GameObject* FindObject(std::string_view name);

    std::unique_ptr<TouchBlocker> blocker_;
    std::unique_ptr<PanelAnimator> panels_;
    std::unique_ptr<TweenList> tweens_;
    std::unique_ptr<UiPools> pools_;
    std::unique_ptr<AtlasCache> atlases_;
    std::unique_ptr<TipsBoxes> tips_;
    std::unique_ptr<TopTips> topTips_;
    std::unique_ptr<FloatTexts> floatTexts_;
    std::unique_ptr<LoadingScreen> loading_;
    std::unique_ptr<PlayScreen> playScreen_;
};

// ---- template implementations ----

template <class T>
T* UIManager::FindComponent(std::string_view name) {
    eng::GameObject* go = FindObject(name);
    if (!go) eng::Log::Error(std::string(name) + " is null");
    UiRef<T> ref{std::string(name)};
    ref.Set(go);
    return ref.get();
}
