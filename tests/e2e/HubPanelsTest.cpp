// Opens and closes every panel of the hub and the play screen through its
// buttons, headless, as a player would. The controller's handlers are not
// part of this test: each event gets a minimal handler that opens or closes
// its panel with the same calls the controller makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/HubFixture.h"
#include "ui/TipsBox.h"

using eng::GameObject;
using eng::UiDriver;

namespace {
// Each test gives the events of the hub's UIManager small handlers, presses the named buttons
// through UiDriver and lets half a second pass for the tweens. Press also requires the touch-block
// count to be back at zero, so a click that leaves a message box open goes to UiDriver directly.
// Most panels run through OpenAndClose or ShownAndClosed, which check the state after each press.
// The tests end by checking either that no press was logged as having no action or that input is
// free again.
class HubPanelsTest : public HubFixture {
protected:
    HubPanelsTest() : ui(MakeHub()) {}

    // Open and close with the tweens the controller uses.
    UIManager::Action Open(UiRef<GameObject>& panel) {
        // The returned action keeps a reference to the panel's UiRef, so that ref has to outlive
        // the handler. The tween's 0.4 seconds fit within the 0.5 that Press runs.
        return [this, &panel] { ui.ShowPanel(panel, true, {}, eng::Ease::OutBack, 0.4f); };
    }
    UIManager::Action Close(UiRef<GameObject>& panel) {
        return [this, &panel] { ui.HidePanel(panel, true, {}, eng::Ease::InBack, 0.4f); };
    }
    // Clicks, lets the tweens run, and checks the blocker is down again.
    void Press(const std::string& path) {
        // A failed ASSERT leaves this helper but not the test that called it, so the path is added
        // to the message to show which press went wrong.
        ASSERT_TRUE(UiDriver::Click(path)) << path;
        Run(0.5f);
        ASSERT_EQ(ui.StopTouchCount(), 0) << "after " << path;
    }
    bool Shown(UiRef<GameObject>& panel) {
        GameObject* go = panel.gameObject();
        // Being active is not enough: a panel whose opening tween has not yet brought it to full
        // scale does not count as shown.
        return go && go->activeInHierarchy() && go->transform().localScale() == eng::Vector3::One();
    }
    // Opens by one button and closes by another, checking both ends.
    void OpenAndClose(const std::string& open, UiRef<GameObject>& panel, const std::string& close) {
        SCOPED_TRACE(panel.name());
        Press(open);
        EXPECT_TRUE(Shown(panel)) << "opened by " << open;
        Press(close);
        // The whole hierarchy is asked because a close may switch off a parent instead: TaskWindow
        // counts as closed once TaskPanel is off.
        EXPECT_FALSE(panel.gameObject()->activeInHierarchy()) << "closed by " << close;
    }
    // A panel opened by code (a cell, a result) and closed by its button.
    void ShownAndClosed(UiRef<GameObject>& panel, const std::string& close, float seconds = 0.4f) {
        SCOPED_TRACE(panel.name());
        ui.ShowPanel(panel, true, {}, eng::kDefaultEase, seconds);
        Run(0.5f);
        EXPECT_TRUE(Shown(panel));
        Press(close);
        // Here the panel's own flag is checked, so its handler has to hide the panel itself and
        // not something above it.
        EXPECT_FALSE(panel.activeSelf()) << "closed by " << close;
    }

    UIManager& ui;
};
}  // namespace

TEST_F(HubPanelsTest, EveryHubPanelOpensAndClosesThroughItsButtons) {
    // The events are pointers to members, so a row can name an event without holding it; they are
    // joined with ui when the handlers are assigned. The panel pointer refers to the manager's own
    // ref, which the handlers then use.
    struct Entry {
        EventField<> UiEvents::*open;
        UiRef<GameObject>* panel;
        EventField<> UiEvents::*close;
        const char* openButton;
        const char* closeButton;
    };
    const std::vector<Entry> table = {
        {&UiEvents::OnStartGameBtnClick, &ui.ChooseMapPanel, &UiEvents::OnMapPanelCloseBtnClick,
         "StartGameBtn", "MapPanelCloseBtn"},
        {&UiEvents::OnPackageBtnClick, &ui.PackagePanel, &UiEvents::OnPackageCloseBtnClick,
         "PackageBtn", "PackageCloseBtn"},
        {&UiEvents::OnStoreBtnClick, &ui.StorePanel, &UiEvents::OnStoreCloseBtnClick, "StoreBtn",
         "StoreCloseBtn"},
        {&UiEvents::OnCreatBtnClick, &ui.CreatPanel, &UiEvents::OnCreatCloseBtnClick, "CreatBtn",
         "CreatCloseBtn"},
        {&UiEvents::OnOilBtnClick, &ui.OilPanel, &UiEvents::OnOilCloseBtnClick, "OilBtn",
         "OilCloseBtn"},
        {&UiEvents::OnGameSettingBtnClick, &ui.GameSettingPanel,
         &UiEvents::OnGameSettingCloseBtnClick, "GameSettingBtn", "GameSettingCloseBtn"},
        {&UiEvents::OnThanksBtnClick, &ui.ThanksPanel, &UiEvents::OnThanksPanelCloseBtnClick,
         "ThanksBtn", "ThanksPanelCloseBtn"},
    };
    for (const Entry& e : table) {
        (ui.*e.open) = Open(*e.panel);
        (ui.*e.close) = Close(*e.panel);
    }
    // All handlers are in place before the first press. Each row closes its panel again, which
    // leaves the next row's open button free to take a click.
    for (const Entry& e : table) OpenAndClose(e.openButton, *e.panel, e.closeButton);

    // Tasks: a backdrop and a window; the close button takes both away at once.
    ui.OnTaskBtnClick = [this] {
        ui.TaskPanel.SetActive(true);
        ui.ShowPanel(ui.TaskWindow);
    };
    ui.OnTaskCloseBtnClick = [this] { ui.TaskPanel.SetActive(false); };
    OpenAndClose("TaskBtn", ui.TaskWindow, "TaskCloseBtn");
    // OpenAndClose looked at the window alone; this shows that the backdrop went as well.
    EXPECT_FALSE(ui.TaskPanel.activeSelf());

    // The collection is shown at once and closed by the manager itself.
    ui.OnCokeCollectionBtnClick = [this] { ui.CokeCollectionPanel.SetActive(true); };
    // No tween runs on this opening, so the panel must already stand at full scale to pass as
    // shown.
    OpenAndClose("CokeCollectionBtn", ui.CokeCollectionPanel, "CokeCollectionCloseBtn");

    // The redeem-code panel opens over the dark backdrop; its close takes both away.
    ui.OnGameKeyBtnClick = [this] {
        ui.BlackBGPanel.SetActive(true);
        ui.ShowPanel(ui.GameKeyPanel);
    };
    OpenAndClose("GameKeyBtn", ui.GameKeyPanel, "GameKeyPanelCloseBtn");
    EXPECT_FALSE(ui.BlackBGPanel.activeSelf());
    EXPECT_FALSE(eng::Log::Contains("NoAction")) << "every button pressed had its handler";
}

TEST_F(HubPanelsTest, ThePanelsInsidePanelsOpenAndClose) {
    // The oil market, its price chart and its rules.
    ui.OnOilBtnClick = Open(ui.OilPanel);
    ui.OnOilCloseBtnClick = Close(ui.OilPanel);
    ui.OnOilPriceChartBtnClick = Open(ui.OilPriceChart);
    // Opening brings back both choice buttons, and the close handler below hides both pages, so a
    // second opening starts from the choice again.
    ui.OnOilRuleBtnClick = [this] {
        ui.OilSimpleRuleBtn.SetActive(true);
        ui.OilComplexRuleBtn.SetActive(true);
        ui.ShowPanel(ui.OilRulePanel);
    };
    ui.OnOilRuleCloseBtnClick = [this] {
        for (const char* page : {"Rules/Simple", "Rules/Complex"})
            ui.OilRulePanel.gameObject()->transform().Find(page)->gameObject().SetActive(false);
        ui.HidePanel(ui.OilRulePanel);
    };
    // The oil panel stays open around the chart and the rules, whose buttons are pressed while it
    // is up, and is closed last.
    Press("OilBtn");
    OpenAndClose("OilPriceChartBtn", ui.OilPriceChart, "HubCanvas/MainUI/OilPriceChart/CloseBtn");
    OpenAndClose("OilRuleBtn", ui.OilRulePanel, "OilRuleCloseBtn");
    // The first round closed the rules without choosing a page. This one visits the simple page
    // and leaves through OilRuleCloseBtn_1, which must hide the panel just the same.
    Press("OilRuleBtn");
    Press("OilSimpleRuleBtn");
    EXPECT_TRUE(Active("Simple"));
    Press("OilRuleCloseBtn_1");
    EXPECT_FALSE(ui.OilRulePanel.activeSelf());
    Press("OilCloseBtn");

    // The backpack and its hair-colour page, confirmed through a message box.
    ui.OnPackageBtnClick = [this] {
        ui.ColorPanel.SetActive(false);
        ui.PackagePanel.gameObject()->transform().Find("Default")->gameObject().SetActive(true);
        // On a backpack that is already open, the handler just switches back to the default page
        // and starts no second opening tween.
        if (!ui.PackagePanel.activeSelf()) ui.ShowPanel(ui.PackagePanel);
    };
    ui.OnPackageCloseBtnClick = Close(ui.PackagePanel);
    Press("PackageBtn");
    Press("ColorBtn");
    EXPECT_TRUE(ui.ColorPanel.activeSelf());
    EXPECT_FALSE(Active("Default"));
    // Press would fail here, because it wants a block count of zero and the question box keeps one
    // block until it is answered.
    ASSERT_TRUE(UiDriver::Click("ColorCloseBtn"));
    Run(0.5f);
    ASSERT_EQ(ui.StopTouchCount(), 1) << "the question box is open";
    Press(BoxButton("ConfirmBtn"));
    EXPECT_FALSE(ui.ColorPanel.activeSelf());
    EXPECT_TRUE(Active("Default"));
    Press("PackageCloseBtn");

    // The cola machine switches between its two ways of making.
    ui.OnCreatBtnClick = Open(ui.CreatPanel);
    ui.OnCreatCloseBtnClick = Close(ui.CreatPanel);
    ui.OnCreatSwitchBtnClick = [this] {
        // Both pages are set from one flag, so exactly one is on after each switch. The first
        // press must show FreedomCreat and the second bring DefaultCreat back.
        const bool freedom = !ui.FreedomCreat.activeSelf();
        ui.FreedomCreat.SetActive(freedom);
        ui.DefaultCreat.SetActive(!freedom);
    };
    Press("CreatBtn");
    Press("CreatSwitchBtn");
    EXPECT_TRUE(ui.FreedomCreat.activeSelf());
    Press("CreatSwitchBtn");
    EXPECT_TRUE(ui.DefaultCreat.activeSelf());
    Press("CreatCloseBtn");
    EXPECT_FALSE(eng::Log::Contains("NoAction"));
}

TEST_F(HubPanelsTest, PanelsOpenedByCodeCloseThroughTheirButtons) {
    ui.OnPackageDetailCloseBtnClick = Close(ui.PackageItemDetail);
    ui.OnStoreDetailCloseBtnClick = Close(ui.StoreItemDetail);
    ui.OnCreatDetailCloseBtnClick = Close(ui.CreatItemDetail);
    ui.OnShowItemCloseBtnClick = [this] { ui.HidePanel(ui.ShowItemPanel, false); };
    ui.OnRecipeCloseBtnClick = Close(ui.RecipePanel);
    // The detail root gets a ref of the test's own, pointed at its object by hand. The close
    // handler captures it by reference and is therefore good only while this test body runs.
    UiRef<GameObject> recipeDetail("RecipeDetailRoot");
    recipeDetail.Set(Object("RecipeDetailRoot"));
    ui.OnRecipeDetailCloseBtnClick = [&] { recipeDetail.SetActive(false); };

    ShownAndClosed(ui.PackageItemDetail, "SelectDetailCloseBtn", 0.3f);
    ShownAndClosed(ui.StoreItemDetail, "StoreDetailCloseBtn", 0.3f);
    ShownAndClosed(ui.CreatItemDetail, "CreatDetailCloseBtn", 0.3f);
    ShownAndClosed(ui.ShowItemPanel, "ShowItemCloseBtn");
    ShownAndClosed(ui.RecipePanel, "RecipeCloseBtn");
    // The round before closed the recipe panel, so it is put up again for the detail's round and
    // taken down before the end screen is pressed.
    ui.ShowPanel(ui.RecipePanel, false);
    ShownAndClosed(recipeDetail, "RecipeDetailCloseBtn");
    ui.HidePanel(ui.RecipePanel, false);

    ui.GameEndUI.SetActive(true);
    ui.OnGameEndlCloseBtnClick = [this] { ui.GameEndUI.SetActive(false); };
    Press("GameEndlCloseBtn");
    EXPECT_FALSE(ui.GameEndUI.activeSelf());
    EXPECT_FALSE(eng::Log::Contains("NoAction"));
}

TEST_F(HubPanelsTest, ThePlayScreenPanelsOpenAndClose) {
    // The play screen takes the hub's place before anything is pressed; the back handler further
    // down makes the opposite swap.
    ui.HideMainUI();
    ui.ResetGamingUI();
    ui.OnGamingSettingBtnClick = Open(ui.GamingSettingPanel);
    ui.OnContinueBtnClick = Close(ui.GamingSettingPanel);
    OpenAndClose("GamingSettingBtn", ui.GamingSettingPanel, "ContinueBtn");
    // Of the two ways out, only the continue event is given a handler here, yet the panel's own
    // CloseBtn must hide it too. The full path is used because the price chart has a CloseBtn as
    // well.
    OpenAndClose("GamingSettingBtn", ui.GamingSettingPanel,
                 "HubCanvas/GamingUI/GamingSettingPanel/CloseBtn");

    // Back to the hub from the result panel.
    ui.OnBackBtnClick = [this] {
        ui.HideGamingUI();
        ui.ShowMainUI();
    };
    ui.ShowPanel(ui.GameResultPanel);
    Run(0.5f);
    Press("HubCanvas/GamingUI/GameResultPanel/ResultBackBtn");
    EXPECT_TRUE(Active("MainUI"));
    EXPECT_FALSE(Active("GamingUI"));
    EXPECT_FALSE(eng::Log::Contains("NoAction"));
}

TEST_F(HubPanelsTest, AMessageBoxOverAnOpeningPanelLeavesInputFree) {
    ui.OnStoreBtnClick = [this] {
        ui.ShowPanel(ui.StorePanel);
        ui.ShowTips("购买成功！");
    };
    ui.OnStoreCloseBtnClick = Close(ui.StorePanel);
    ASSERT_TRUE(UiDriver::Click("StoreBtn"));
    // One block belongs to the opening tween and one to the message box. After half a second the
    // tween has given its block back, so the count falls from 2 to 1, and closing the box brings
    // it to 0.
    EXPECT_EQ(ui.StopTouchCount(), 2);
    Run(0.5f);
    EXPECT_EQ(ui.StopTouchCount(), 1) << "the box holds its block";
    EXPECT_FALSE(UiDriver::Click("StoreCloseBtn")) << "nothing under the box takes touches";
    Press(BoxButton("CloseBtn"));
    Press("StoreCloseBtn");
    EXPECT_FALSE(UIManager::IsTouchBlocked());
}
