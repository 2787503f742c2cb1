/*
 * Connects the hub's screen events to the code that answers them, by filling the handler fields of
 * a UIManager. BindAll is the way in and calls one function for each group of screens. Most
 * handlers are written against a GameControl reference, which OnController supplies, and go from
 * there to the part concerned. A few are plain static functions and are assigned directly, as they
 * need no controller. Nothing is executed here beyond the assignments; the work starts when an
 * event fires.
 */
#include "core/HubBindings.h"

#include <string>

#include "core/CommandConsole.h"
#include "core/HubLinks.h"
#include "core/LevelGuides.h"
#include "core/OnController.h"
#include "core/RedeemCodes.h"
#include "core/SceneEntries.h"
#include "core/SettingsPanel.h"
#include "core/ThanksList.h"
#include "economy/BackpackPanel.h"
#include "economy/DailyGift.h"
#include "economy/ItemPreview.h"
#include "economy/Store.h"
#include "ui/UIManager.h"

// The groups write to different fields, so their order does not matter. A new group has to be
// called from here, or its buttons stay without a handler.
void HubBindings::BindAll(UIManager& ui) {
    BindSettings(ui);
    BindBackpack(ui);
    BindStore(ui);
    BindNavigation(ui);
    ui.OnCommandInputEdit =
        OnController([](GameControl& gc, const std::string& text) { gc.HandleCommandInput(text); });
}

void HubBindings::BindSettings(UIManager& ui) {
    // Turns a pointer to a SettingsPanel method into a handler. Its parameter type admits only
    // methods without arguments that return void, which is why the sliders and the resolution
    // choice have lambdas of their own. The parentheses around the .*op expression are required,
    // because a call binds tighter than .* does.
    auto panel = [](void (SettingsPanel::*op)()) {
        return OnController([op](GameControl& gc) { (gc.settingsPanel().*op)(); });
    };
    ui.OnBGMSliderChanged =
        OnController([](GameControl& gc, float v) { gc.settingsPanel().OnBGMSliderChanged(v); });
    ui.OnEffectSliderChanged =
        OnController([](GameControl& gc, float v) { gc.settingsPanel().OnEffectSliderChanged(v); });
    ui.OnTimeScaleBtnClick = panel(&SettingsPanel::CyclePlaySpeed);
    ui.OnShadowBtnClick = panel(&SettingsPanel::ToggleShadow);
    ui.OnShowFPSBtnClick = panel(&SettingsPanel::ToggleFPS);
    ui.OnFastStartBtnClick = panel(&SettingsPanel::ToggleFastStart);
    ui.OnPostEffectBtnClick = panel(&SettingsPanel::TogglePostEffect);
    ui.OnInverseBtnClick = panel(&SettingsPanel::ToggleInverse);
    // The level goes to ChooseResolution as it arrives; its range is not checked here.
    ui.OnResolutionClick = OnController(
        [](GameControl& gc, int level) { gc.settingsPanel().ChooseResolution(level); });
    ui.OnGameSettingBtnClick = panel(&SettingsPanel::OpenSettings);
    ui.OnGameSettingCloseBtnClick = panel(&SettingsPanel::CloseSettings);
    ui.OnGamingSettingBtnClick = panel(&SettingsPanel::OpenPlaySettings);
    ui.OnContinueBtnClick = panel(&SettingsPanel::ClosePlaySettings);
}

void HubBindings::BindNavigation(UIManager& ui) {
    ui.OnBabySceneBtnClick =
        OnController([](GameControl& gc) { gc.entries().EnterPracticeCourse(); });
    ui.OnChessBtnClick = OnController([](GameControl& gc) { gc.entries().EnterChessScene(); });
    ui.OnBabySceneExitBtnClick =
        OnController([](GameControl& gc) { gc.entries().ExitPracticeCourse(); });
    // SceneEntries::OnGameKeyBtnClick is static, unlike EnterPracticeCourse and EnterChessScene
    // above, which need the entries() part of a live controller.
    ui.OnGameKeyBtnClick = SceneEntries::OnGameKeyBtnClick;
    ui.OnCopyQQGroupNumBtnClick = HubLinks::OnCopyQQGroupNumBtnClick;
    ui.OnGameKeyInputEdit =
        OnController([](GameControl& gc, const std::string& text) { gc.redeem().OnGameKeyInputEdit(text); });
    ui.OnThanksBtnClick = OnController([](GameControl& gc) { gc.thanks().OnThanksBtnClick(); });
    ui.OnGameKeyCompleteBtnClick = OnController([](GameControl& gc) { gc.redeem().OnGameKeyCompleteBtnClick(); });
    ui.OnSponsorBtnClick = HubLinks::OnSponsorBtnClick;
    ui.OnGameDownloadBtnClick = HubLinks::OnGameDownloadBtnClick;
    ui.OnGameForumBtnClick = HubLinks::OnGameForumBtnClick;
    // Goes through the controller's own forwarding method, while its neighbours reach for the part
    // directly; both routes end at a part the controller owns.
    ui.OnLevelGuideBtnClick = OnController([](GameControl& gc) { gc.OpenLevelGuide(); });
}

void HubBindings::BindBackpack(UIManager& ui) {
    auto panel = [](void (BackpackPanel::*op)()) {
        return OnController([op](GameControl& gc) { (gc.backpackPanel().*op)(); });
    };
    ui.OnPackageBtnClick = panel(&BackpackPanel::Open);
    ui.OnPackageCloseBtnClick = panel(&BackpackPanel::Close);
    // Slot numbers are passed on unchanged: a click reporting slot 3 becomes
    // SelectBackpackSlot(3), with no page offset added. The two item lists have separate handlers
    // because the same slot number means a different item in each.
    ui.OnPackageItemClick = OnController([](GameControl& gc, int slot) { gc.backpackPanel().SelectBackpackSlot(slot); });
    ui.OnSelfItemClick = OnController([](GameControl& gc, int slot) { gc.backpackPanel().SelectCarriedSlot(slot); });
    ui.OnPackagePgDownClick = panel(&BackpackPanel::NextPage);
    ui.OnPackagePgUpClick = panel(&BackpackPanel::PrevPage);
    // The quantity is handed over as raw text, so an empty or non-numeric entry has to be dealt
    // with in TypeQuantity.
    ui.OnSelectedItemCountInputEdit =
        OnController([](GameControl& gc, const std::string& text) { gc.backpackPanel().TypeQuantity(text); });
    ui.OnSelectMaxCountBtnClick = panel(&BackpackPanel::SelectMax);
    ui.OnUseItemBtnClick = panel(&BackpackPanel::UseSelected);
    ui.OnTakeItemBtnClick = panel(&BackpackPanel::TakeSelected);
    ui.OnPutBackItemBtnClick = panel(&BackpackPanel::PutBackSelected);
    ui.OnDropItemBtnClick = panel(&BackpackPanel::DropSelected);
    ui.OnSortBtnClick = panel(&BackpackPanel::Sort);
    ui.OnDetailItemImageClick = panel(&BackpackPanel::OpenPreview);
    // The preview is opened through BackpackPanel but closed on ItemPreview itself, so closing it
    // does not pass through the backpack panel.
    ui.OnShowItemCloseBtnClick = OnController([](GameControl& gc) { gc.preview().Close(); });
    ui.OnCokeCollectionBtnClick = OnController([](GameControl& gc) { gc.dailyGift().OpenColaCollection(); });
}

void HubBindings::BindStore(UIManager& ui) {
    // Same adapter as in the other groups, for Store methods without arguments; the slot and
    // quantity events carry a value and are written out.
    auto store = [](void (Store::*op)()) { return OnController([op](GameControl& gc) { (gc.store().*op)(); }); };
    ui.OnStoreBtnClick = store(&Store::Open);
    ui.OnStoreCloseBtnClick = store(&Store::Close);
    ui.OnStorePgUpClick = store(&Store::PrevPage);
    ui.OnStorePgDownClick = store(&Store::NextPage);
    ui.OnStoreItemClick = OnController([](GameControl& gc, int slot) { gc.store().SelectSlot(slot); });
    ui.OnStoreDetailCloseBtnClick = store(&Store::CloseDetail);
    ui.OnStoreSelectedCountInputEdit =
        OnController([](GameControl& gc, const std::string& text) { gc.store().TypeQuantity(text); });
    ui.OnBuyBtnClick = store(&Store::Buy);
    ui.OnStoreSelectedImageClick = store(&Store::PeekSelectedImage);
}
