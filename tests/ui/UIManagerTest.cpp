// The panel manager: references, events, the input blocker, panels and tweens.
#include <gtest/gtest.h>

#include <vector>

#include "HubFixture.h"
#include "engine/assets/SceneManager.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/TempAssets.h"
#include "ui/ScaleAnimation.h"

using eng::GameObject;
using eng::Log;

namespace {
// Fixture for the panel manager: tests work on its references and events, drive the canvas through
// UiDriver, and read the result from active states, StopTouchCount and the log.
class UIManagerTest : public HubFixture {
protected:
    UIManagerTest() : ui(MakeHub()) {}
    UIManager& ui;
};
}  // namespace

TEST_F(UIManagerTest, TheAuthoredCanvasHasEveryObjectOfTheNameLists) {
    int missing = 0;
    // The references have different component types, so the callback is generic.
    ui.ForEachLookedUp([&](const auto& ref) {
        if (!ref) {
            ++missing;
            // ADD_FAILURE does not stop the test, so one run names every object that is missing.
            ADD_FAILURE() << ref.name() << " is missing from the hub canvas";
        }
    });
    EXPECT_EQ(missing, 0);
    EXPECT_FALSE(Log::Contains(" is null"));
    // The member and the object are spelled differently, and the lookup goes by the object's name.
    // Renaming either to match the other needs care.
    EXPECT_EQ(ui.GameingLevelGuideBtn.gameObject()->name(), "GamingLevelGuideBtn");
    for (const char* child :
         {"GamingSettingPanel/CloseBtn", "GameResultPanel/ResultBackBtn", "OilPriceChart/CloseBtn",
          "GamePauseBtn/PauseImage", "GamePauseBtn/PlayImage", "OilRulePanel/Rules/Simple",
          "OilRulePanel/Rules/Complex", "GameSettingPanel/GameAbout/GameVersionText",
          "GameSettingPanel/GameAbout/OfficalQQGroupNum", "GameResultPanel/TitleImage/ResultTitle",
          "GameResultPanel/RewardItem", "GameResultPanel/CoinItem", "PackagePanel/Default",
          "TaskWindow/HasCompletedText", "SelectedItemCountInput/AllText"}) {
        std::string path(child);
        // Names such as CloseBtn occur under several parents, so only the first part is looked up
        // by name and the rest is followed from there: "OilRulePanel/Rules/Simple" becomes
        // "OilRulePanel" and "Rules/Simple".
        std::string first = path.substr(0, path.find('/'));
        GameObject* root = Object(first);
        ASSERT_NE(root, nullptr) << first;
        EXPECT_NE(root->transform().Find(path.substr(path.find('/') + 1)), nullptr) << child;
    }
    // The canvas holds a fixed number of slots, and the manager's constants must agree with it.
    // Changing one means changing the other.
    EXPECT_EQ(ui.PackageContent.transform()->childCount(), UIManager::packagePageItemCount);
    EXPECT_EQ(ui.SelfItemList.transform()->childCount(), UIManager::maxSelfItemCount);
    EXPECT_EQ(ui.StoreItemList.transform()->childCount(), UIManager::storeItemCount);
    EXPECT_EQ(ui.RecipeItemRoot.transform()->childCount(), UIManager::recipeItemCount);
    EXPECT_EQ(ui.selfItemCdImage.size(), static_cast<size_t>(UIManager::maxSelfItemCount));
}

TEST_F(UIManagerTest, StartShowsTheHubInItsDefaultStateAndLoadsTheTaskTemplates) {
    EXPECT_TRUE(Active("MainUI"));
    EXPECT_TRUE(Active("DefaultPanel"));
    for (const char* hidden :
         {"GamingUI", "PackagePanel", "StorePanel", "CreatPanel", "ChooseMapPanel", "StopTouchBG",
          "LoadingPanel", "BlackBGPanel", "TaskPanel", "GameEndUI", "LevelTitleImage"})
        EXPECT_FALSE(Active(hidden)) << hidden;
    // The task templates are loaded, so they are checked after some frames.
    Run(0.1f);
    EXPECT_TRUE(ui.TaskItemTemplate);
    EXPECT_TRUE(ui.TaskItemDesTemplate);
    // Pins the number of events; adding or removing one has to be reflected here.
    EXPECT_EQ(UiEvents::kCount, 115);
}

TEST_F(UIManagerTest, FindComponentNamesAMissingObject) {
    EXPECT_EQ(UIManager::FindComponent<eng::Text>("NoSuchText"), nullptr);
    EXPECT_TRUE(Log::Contains("NoSuchText is null"));
    // Without this the message from the first lookup would still be found below.
    Log::Clear();
    EXPECT_EQ(UIManager::FindComponent<eng::Button>("MainUI"), nullptr)
        << "found, but it has no button";
    EXPECT_FALSE(Log::Contains("is null"));
    EXPECT_NE(UIManager::FindComponent<eng::Text>("LoadingSliderValueText"), nullptr)
        << "inactive objects are found";
}

TEST_F(UIManagerTest, AMissingReferenceIsIgnored) {
    // A reference that was not looked up holds no object, and calls through it must do nothing
    // instead of failing.
    UiRef<eng::Text> gone("Gone");
    gone.SetText("x");
    gone.SetActive(true);
    int ran = 0;
    gone.Do([&](eng::Text&) { ++ran; });
    EXPECT_EQ(ran, 0);
    // With no panel there is nothing to animate: the action runs inside the call and the blocker
    // is not raised.
    ui.ShowPanel(nullptr, true, [&] { ++ran; });
    EXPECT_EQ(ran, 1) << "the action still runs";
    EXPECT_EQ(ui.StopTouchCount(), 0);
}

TEST_F(UIManagerTest, EventsRunNoActionUntilAHandlerIsStoredAndReadItWhenTheyFire) {
    // An event nobody has set still has a default action, which logs NoAction. That is how the
    // tests notice a click that reached no handler.
    ASSERT_TRUE(ui.OnStoreBtnClick.IsDefault());
    EXPECT_TRUE(eng::UiDriver::Click("StoreBtn"));
    EXPECT_TRUE(Log::Contains("NoAction"));

    // Stored after the manager's start bound the button.
    int opened = 0, clicks = 0;
    UIManager::ClickSound() = [&] { ++clicks; };
    // The button was bound before this assignment, so the click works only if the binding reads
    // the event when it fires and does not keep the earlier handler.
    ui.OnStoreBtnClick = [&] { ++opened; };
    Log::Clear();
    EXPECT_TRUE(eng::UiDriver::Click("StoreBtn"));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(clicks, 1) << "the click sound follows the action";
    EXPECT_FALSE(Log::Contains("NoAction"));

    int pageUps = 0, guides = 0, continues = 0, backs = 0;
    std::vector<float> volumes;
    std::vector<std::string> keys;
    ui.OnRecipePgUpClick = [&] { ++pageUps; };
    ui.OnLevelGuideBtnClick = [&] { ++guides; };
    ui.OnContinueBtnClick = [&] { ++continues; };
    ui.OnBackBtnClick = [&] { ++backs; };
    ui.OnBGMSliderChanged = [&](float v) { volumes.push_back(v); };
    ui.OnGameKeyInputEdit = [&](const std::string& s) { keys.push_back(s); };
    // Each panel is shown for its own control and hidden before the next, so that none lies over
    // another's target.
    ui.RecipePanel.SetActive(true);
    EXPECT_TRUE(eng::UiDriver::Click("RecipePgUpBtn"));
    ui.RecipePanel.SetActive(false);
    ui.GameSettingPanel.SetActive(true);
    EXPECT_TRUE(eng::UiDriver::SetSlider("BGMVolumeSlider", 0.25f));
    ui.GameSettingPanel.SetActive(false);
    ui.GameKeyPanel.SetActive(true);
    EXPECT_TRUE(eng::UiDriver::EndEdit("GameKeyInput", "ABCD12345678"));
    ui.GameKeyPanel.SetActive(false);

    // The remaining controls belong to the play screen, so the hub's screen makes way for it
    // first.
    ui.HideMainUI();
    ui.ResetGamingUI();
    EXPECT_TRUE(eng::UiDriver::Click("GamingLevelGuideBtn"));
    ui.GamingSettingPanel.SetActive(true);
    // The full path is needed, as several panels have a CloseBtn.
    EXPECT_TRUE(eng::UiDriver::Click("HubCanvas/GamingUI/GamingSettingPanel/CloseBtn"));
    EXPECT_TRUE(eng::UiDriver::Click("ContinueBtn"));
    ui.GamingSettingPanel.SetActive(false);
    ui.GameResultPanel.SetActive(true);
    EXPECT_TRUE(eng::UiDriver::Click("HubCanvas/GamingUI/GameResultPanel/ResultBackBtn"));
    EXPECT_EQ(pageUps, 1);
    EXPECT_EQ(guides, 1);
    // Two, because the settings panel's CloseBtn and ContinueBtn both fire this event.
    EXPECT_EQ(continues, 2);
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(volumes, std::vector<float>{0.25f});
    EXPECT_EQ(keys, std::vector<std::string>{"ABCD12345678"});
}

TEST_F(UIManagerTest, AHandlerMayReplaceItself) {
    int first = 0, second = 0;
    ui.OnTaskBtnClick = [&] {
        ++first;
        // Assigns to the event whose handler is running. The call must survive that, and the next
        // call must run the new handler.
        ui.OnTaskBtnClick = [&] { ++second; };
    };
    ui.OnTaskBtnClick();
    ui.OnTaskBtnClick();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(UIManagerTest, TheBlockerCountsRaisesAndLogsAnUnmatchedLowering) {
    ui.TouchBlock(true);
    ui.TouchBlock(true);
    ui.TouchBlock(false);
    // Raises and lowerings are counted, not switched: after two raises and one lowering the hub is
    // still blocked.
    EXPECT_EQ(ui.StopTouchCount(), 1);
    EXPECT_TRUE(UIManager::IsTouchBlocked());
    EXPECT_TRUE(ui.StopTouchBG.activeSelf());
    EXPECT_TRUE(Log::Contains("停止触控: 2"));
    ui.TouchBlock(false);
    EXPECT_FALSE(UIManager::IsTouchBlocked());
    EXPECT_FALSE(ui.StopTouchBG.activeSelf());
    EXPECT_TRUE(Log::Contains("可以触控"));
    EXPECT_FALSE(Log::Contains("StopTouchCount Error"));

    ui.TouchBlock(false);
    EXPECT_TRUE(Log::Contains("StopTouchCount Error"));
    // The count is allowed to go below zero, so an unmatched lowering cancels a later raise, and
    // that raise blocks nothing.
    EXPECT_EQ(ui.StopTouchCount(), -1);
    Log::Clear();
    ui.TouchBlock(true);
    EXPECT_EQ(ui.StopTouchCount(), 0);
    EXPECT_FALSE(UIManager::IsTouchBlocked()) << "the raise only pays back the unmatched lowering";
    EXPECT_TRUE(Log::Contains("可以触控"));
}

TEST_F(UIManagerTest, TheBlockerCatchesTouchesMeantForTheHub) {
    int opened = 0;
    ui.OnPackageBtnClick = [&] { ++opened; };
    ui.TouchBlock(true);
    EXPECT_FALSE(eng::UiDriver::Click("PackageBtn"));
    // The log names the object that caught the touch.
    EXPECT_TRUE(Log::Contains("StopTouchBG"));
    ui.TouchBlock(false);
    EXPECT_TRUE(eng::UiDriver::Click("PackageBtn"));
    EXPECT_EQ(opened, 1);
}

TEST_F(UIManagerTest, AnInstantPanelRunsItsActionBeforeReturning) {
    // An instant showing has no tween to bring the scale back, so it must set full size itself.
    ui.HidePanel(ui.StorePanel, true);  // an animated hide leaves it at scale 0
    Run(0.5f);
    bool shown = false, hidden = false;
    ui.ShowPanel(ui.StorePanel, false, [&] { shown = true; });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(ui.StorePanel.activeSelf());
    EXPECT_EQ(ui.StorePanel.transform()->localScale(), eng::Vector3::One()) << "shown at full size";
    ui.HidePanel(ui.StorePanel, false, [&] { hidden = true; });
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(ui.StorePanel.activeSelf());
    EXPECT_EQ(ui.StopTouchCount(), 0);
}

TEST_F(UIManagerTest, AnAnimatedPanelBlocksInputUntilItsTweenEndsEvenWhilePaused) {
    eng::Time::set_timeScale(0);
    // -1 means the action has not run. Any other value is the blocker's count at the moment it
    // did.
    int countInAction = -1;
    ui.ShowPanel(ui.PackagePanel, true, [&] { countInAction = ui.StopTouchCount(); });
    EXPECT_EQ(ui.PackagePanel.transform()->localScale(), eng::Vector3::Zero());
    EXPECT_TRUE(UIManager::IsTouchBlocked());
    // Halfway: the tween must not be over yet. By 0.5 s of real time it must be, though game time
    // stands still.
    Run(0.2f);
    EXPECT_EQ(countInAction, -1);
    Run(0.3f);
    EXPECT_EQ(countInAction, 0) << "the blocker is lowered before the action runs";
    EXPECT_EQ(ui.PackagePanel.transform()->localScale(), eng::Vector3::One());

    bool hidden = false;
    ui.HidePanel(ui.PackagePanel, true, [&] { hidden = true; });
    EXPECT_TRUE(UIManager::IsTouchBlocked());
    Run(0.5f);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(ui.PackagePanel.activeSelf());
    EXPECT_EQ(ui.StopTouchCount(), 0);
    eng::Time::set_timeScale(1);
}

TEST_F(UIManagerTest, AKilledOrReplacedPanelTweenGivesItsBlockBack) {
    struct Case {
        const char* how;
        // A plain function pointer is enough, as the lambdas capture nothing and get the manager
        // as an argument.
        void (*end)(UIManager&);
    };
    const Case cases[] = {
        {"all tweens killed", [](UIManager&) { eng::Tweens::KillAll(); }},
        {"the panel's tweens killed",
         [](UIManager& m) { eng::Tweens::KillTweensOf(m.OilPanel.gameObject()); }},
        {"shown again", [](UIManager& m) { m.ShowPanel(m.OilPanel); }},
        {"hidden meanwhile", [](UIManager& m) { m.HidePanel(m.OilPanel); }},
    };
    for (const Case& c : cases) {
        int actions = 0;
        ui.ShowPanel(ui.OilPanel, true, [&] { ++actions; });
        Run(0.1f);
        // Interrupts the opening 0.1 s after it began. If the end of a killed tween were not
        // noticed, its raise would stay and the hub would remain blocked.
        c.end(ui);
        Run(1);
        EXPECT_EQ(ui.StopTouchCount(), 0) << c.how;
        EXPECT_FALSE(UIManager::IsTouchBlocked()) << c.how;
        EXPECT_EQ(actions, 0) << c.how << ": the interrupted opening never reports itself done";
        // Puts the panel back without a tween, so that the next case starts from a hidden one.
        ui.HidePanel(ui.OilPanel, false);
    }
}

TEST_F(UIManagerTest, ACompletionForADestroyedPanelIsDropped) {
    int actions = 0;
    ui.ShowPanel(ui.ThanksPanel, true, [&] { ++actions; });
    GameObject::Destroy(ui.ThanksPanel.gameObject());
    Run(1);
    EXPECT_EQ(actions, 0);
    // The raise is given back even though the panel it was made for is gone.
    EXPECT_EQ(ui.StopTouchCount(), 0);
    EXPECT_FALSE(ui.ThanksPanel) << "the reference reads as none";
}

TEST_F(UIManagerTest, RememberedTweensAreKeptOnceAndKilledTogether) {
    // Without SetAutoKill(false) the tween would be gone after its 0.3 s, and the check that it
    // stays active would not hold.
    eng::Tween punch =
        eng::Tweens::PunchScale(*ui.BookImage.transform(), {0.3f, 0.3f, 0.3f}, 0.3f, 1, 1)
            .SetAutoKill(false);
    ui.AddTween(punch);
    ui.AddTween(punch);
    EXPECT_EQ(ui.TweenCount(), 1u);
    // The second AddTween adds nothing but still logs, so the same size of 1 is reported twice.
    EXPECT_EQ(Log::Count("TweenerList: 1"), 2u);
    Run(0.5f);
    EXPECT_TRUE(punch.IsActive()) << "kept after it ended";
    bool completed = false;
    // Lasts 5 s, so it is still under way when everything is killed, and its completion callback
    // must not run.
    ui.AddTween(
        eng::Tweens::Scale(*ui.MapImage.transform(), 2, 5).OnComplete([&] { completed = true; }));
    ui.KillAllTweens();
    EXPECT_FALSE(punch.IsActive());
    EXPECT_EQ(ui.TweenCount(), 0u);
    Run(0.1f);
    EXPECT_FALSE(completed) << "killed without completing";
    ui.KillAllTweens();  // an empty list: nothing happens
}

TEST_F(UIManagerTest, AddTriggerLeavesOnlyTheLastCallbackOfAKind) {
    int first = 0, second = 0, ups = 0;
    GameObject* target = ui.MapImage.gameObject();
    // MapImage lies on this panel, which has to be active before the image can be clicked.
    ui.ChooseMapPanel.SetActive(true);
    UIManager::AddTrigger(target, eng::PointerEventKind::Down,
                          [&](eng::PointerEvent&) { ++first; });
    UIManager::AddTrigger(target, eng::PointerEventKind::Down,
                          [&](eng::PointerEvent&) { ++second; });
    // Another kind of event, so it stands beside the Down callback instead of replacing it. One
    // click sends both.
    UIManager::AddTrigger(target, eng::PointerEventKind::Up, [&](eng::PointerEvent&) { ++ups; });
    EXPECT_TRUE(eng::UiDriver::Click("MapImage"));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(ups, 1);
}

TEST_F(UIManagerTest, TheMapImagePlaysTheClickBeforeItsEvent) {
    std::vector<std::string> order;
    // Sound and event write to one list, so their order can be compared. It is the reverse of an
    // ordinary button, where the sound comes after the action.
    UIManager::ClickSound() = [&] { order.push_back("click"); };
    ui.OnMapImageClick = [&] { order.push_back("event"); };
    ui.ChooseMapPanel.SetActive(true);
    EXPECT_TRUE(eng::UiDriver::Click("MapImage"));
    EXPECT_EQ(order, (std::vector<std::string>{"click", "event"}));
}

TEST_F(UIManagerTest, TheManagerHandlesItsOwnCloseButtons) {
    ui.BlackBGPanel.SetActive(true);
    ui.ShowPanel(ui.GameKeyPanel, false);
    EXPECT_TRUE(eng::UiDriver::Click("GameKeyPanelCloseBtn"));
    EXPECT_FALSE(ui.BlackBGPanel.activeSelf()) << "the backdrop goes at once";
    // The panel itself is hidden with a tween, so it is inactive only some time after the click.
    Run(0.5f);
    EXPECT_FALSE(ui.GameKeyPanel.activeSelf());

    ui.CokeCollectionPanel.SetActive(true);
    EXPECT_TRUE(eng::UiDriver::Click("CokeCollectionCloseBtn"));
    // No frames are run first: this panel closes within the click.
    EXPECT_FALSE(ui.CokeCollectionPanel.activeSelf());

    ui.OilRulePanel.SetActive(true);
    EXPECT_TRUE(eng::UiDriver::Click("OilComplexRuleBtn"));
    // Choosing the complex rules opens their page and removes both choice buttons, the one pressed
    // included.
    EXPECT_TRUE(Active("Complex"));
    EXPECT_FALSE(ui.OilSimpleRuleBtn.activeSelf());
    EXPECT_FALSE(ui.OilComplexRuleBtn.activeSelf());
    EXPECT_EQ(ui.StopTouchCount(), 0);
}

TEST_F(UIManagerTest, ThePlayScreenStartsClean) {
    // Leaves traces of an earlier round on purpose; the reset below has to clear them all.
    ui.Score.SetText("120");
    ui.GameResultPanel.SetActive(true);
    ui.PauseText.SetActive(true);
    ui.HideMainUI();
    ui.ResetGamingUI();
    EXPECT_FALSE(Active("MainUI"));
    EXPECT_TRUE(Active("GamingUI"));
    EXPECT_FALSE(Active("GameResultPanel"));
    EXPECT_FALSE(Active("PauseText"));
    EXPECT_TRUE(Active("TouchPanel"));
    EXPECT_EQ(ui.Score.get()->text(), "0");
    EXPECT_EQ(ui.EnergyFiledImage.get()->fillAmount(), 0);
    // While the game runs, the pause button shows its pause picture and not the play one.
    EXPECT_TRUE(Active("PauseImage"));
    EXPECT_FALSE(Active("PlayImage"));
    ui.HideGamingUI();
    ui.ShowMainUI();
    EXPECT_TRUE(ui.DefaultCreat.activeSelf()) << "ready for the next opening of the machine panel";
    EXPECT_FALSE(ui.CreatPanel.activeSelf());
}

// The hub scene reloads on every return from a level: the canvas and its
// manager are kept, so the handlers stored once go on running.
TEST_F(HubFixture, TheManagerAndItsHandlersSurviveHubReloads) {
    // Noted before the temporary assets are set up, as the copy below reads templates and data
    // from here.
    const std::filesystem::path game = world.assets().root();
    testsupport::TempAssets temp;
    temp.Write(
        "scenes", "MainScene",
        R"({"name": "MainScene", "objects": [{"template": "UI/HubCanvas"}, {"name": "Room"}]})");
    temp.Write("scenes", "Map_0",
               R"({"name": "Map_0", "objects": [{"name": "PlayerBirthPosition"}]})");
    // The templates come from the game's own assets.
    for (const char* kind : {"templates", "data"})
        std::filesystem::copy(game / kind, temp.root() / kind,
                              std::filesystem::copy_options::recursive);
    ASSERT_TRUE(world.scenes().LoadScene("MainScene"));
    world.RunFrames(3);
    UIManager* first = UIManager::Instance();
    ASSERT_NE(first, nullptr);
    int opened = 0, keys = 0, wishes = 0;
    // Stored once, on the first manager. They can go on running only if later loads keep that same
    // manager.
    first->OnPackageBtnClick = [&] { ++opened; };
    first->OnGameKeyBtnClick = [&] { ++keys; };
    first->OnWantBtnClick = [&] { ++wishes; };
    // Leaves the hub and comes back twice. The scene names the canvas template each time, so every
    // return could bring a second manager.
    for (const char* scene : {"Map_0", "MainScene", "Map_0", "MainScene"}) {
        ASSERT_TRUE(world.scenes().LoadScene(scene));
        world.RunFrames(3);
    }
    EXPECT_EQ(UIManager::Instance(), first);
    // The argument includes inactive objects, so a duplicate that was merely switched off would be
    // counted too.
    EXPECT_EQ(GameObject::FindObjectsOfType<UIManager>(true).size(), 1u);
    EXPECT_TRUE(eng::UiDriver::Click("PackageBtn"));
    EXPECT_TRUE(eng::UiDriver::Click("GameKeyBtn"));
    // The wish sits on the backpack's page and shows while a wish is open.
    UIManager::Instance()->PackagePanel.SetActive(true);
    UIManager::Instance()->WantPanel.SetActive(true);
    EXPECT_TRUE(eng::UiDriver::Click("WantBtn"));
    // One click, one call: a button bound again on every load would count higher.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(keys, 1) << "the hub's own buttons are bound once, not once per hub load";
    EXPECT_EQ(wishes, 1);
    EXPECT_FALSE(Log::Contains("NoAction"));
}

TEST_F(UIManagerTest, TheAdvertButtonPulsesAndTheTaskButtonsPulseWaitsToBeSwitchedOn) {
    struct Case {
        UiRef<eng::Button>& button;
        bool pulsing;
    };
    for (const Case& c : {Case{ui.StoreAdsBtn, true}, Case{ui.TaskBtn, false}}) {
        // Passing true also finds a pulse on an inactive child.
        auto* pulse = c.button.gameObject()->GetComponentInChildren<ScaleAnimation>(true);
        ASSERT_NE(pulse, nullptr) << c.button.name();
        // Both buttons carry the pulse; only its enabled flag differs at the start.
        EXPECT_EQ(pulse->enabled(), c.pulsing) << c.button.name();
    }
}
