/*
 * Fills the panel manager's event slots with small handlers that pass each click on to the part of
 * the game that does the work. BindAll is the entry: without a panel manager it logs an error and
 * binds nothing, otherwise it runs the groups of this class and then HubBindings and
 * MachineBindings. The handlers look up the manager or the controller when they run instead of
 * keeping a pointer, so a click that comes after either has gone does nothing with it.
 */
#include "core/PanelBindings.h"

#include "core/GameControl.h"
#include "core/HubBindings.h"
#include "core/LevelEnd.h"
#include "core/LevelMap.h"
#include "core/OnController.h"
#include "core/PauseControl.h"
#include "core/ResultPanel.h"
#include "core/SceneExits.h"
#include "economy/AdRewards.h"
#include "economy/LevelItemUse.h"
#include "machine/MachineBindings.h"
#include "ui/ChildParts.h"
#include "data/GameData.h"
#include "data/SaveLoadManager.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "ui/GameEndMoveUp.h"
#include "ui/UIManager.h"

namespace {

UIManager* Ui() { return UIManager::Instance(); }

}  // namespace

// Takes pointers to members, so one routine serves both the package and the creation panel. The
// detail panel is hidden first, even when there is no picture to shrink.
void PanelBindings::CloseDetail(UiRef<eng::GameObject> UIManager::* detail, UiRef<eng::Transform> UIManager::* picture) {
    UIManager* ui = Ui();
    if (!ui) return;
    (ui->*detail).SetActive(false);
    eng::Transform* t = (ui->*picture).get();
    if (!t) return;
    // The blocker goes up only once the picture is known to exist. Raised before the return above,
    // it would stay up, because the tween that lowers it would not start.
    ui->TouchBlock(true);
    // The blocker is lowered from the tween's kill callback. The manager is looked up again there,
    // since it may have gone during the 0.3 s of shrinking.
    eng::Tweens::Scale(*t, 0.9f, 0.3f).OnKill([] {
        if (UIManager* u = Ui()) u->TouchBlock(false);
    });
}

void PanelBindings::BindAll() {
    UIManager* ui = Ui();
    if (!ui) {
        eng::Log::Error("UIManager is null");
        return;
    }
    BindSmallActions(*ui);
    BindLevelMap(*ui);
    BindPlayControls(*ui);
    BindResultPanel(*ui);
    BindAdverts(*ui);
    HubBindings::BindAll(*ui);
    MachineBindings::BindAll(*ui);
}

void PanelBindings::BindSmallActions(UIManager& ui) {
    ui.OnGamePassVideoBtnClick = [] {
        if (UIManager* u = Ui()) u->OnLevelGuideBtnClick();
    };
    ui.OnGameEndlCloseBtnClick = [] {
        if (UIManager* u = Ui()) {
            u->GameEndUI.SetActive(false);
            u->GameEndlCloseBtn.SetActive(false);
            // Goes through the back button's slot, so closing the end screen does whatever that
            // button is bound to at the time of the click. The slot is filled further down, which
            // is early enough because it is read only then.
            u->OnBackBtnClick();
        }
    };
    ui.OnBackBtnClick = OnController([](GameControl& gc) { gc.exits().OnBackButton(); });
    ui.OnThanksPanelCloseBtnClick = [] {
        UIManager* u = Ui();
        if (!u) return;
        // The entries under the root are destroyed when the panel closes, so whatever opens it
        // next has to fill it again.
        if (eng::Transform* root = u->ThanksRoot.get())
            for (eng::Transform* child : root->children()) eng::GameObject::Destroy(&child->gameObject());
        u->ThanksPanel.SetActive(false);
    };
    ui.OnPackageDetailCloseBtnClick = [] { CloseDetail(&UIManager::PackageItemDetail, &UIManager::PackageImage); };
    ui.OnCreatDetailCloseBtnClick = [] { CloseDetail(&UIManager::CreatItemDetail, &UIManager::CreatImage); };
    ui.OnOilRuleBtnClick = [] {
        UIManager* u = Ui();
        if (!u) return;
        // Each opening starts from the same state: both rule buttons shown and both rule texts
        // hidden, whatever was left open last time.
        u->OilSimpleRuleBtn.SetActive(true);
        u->OilComplexRuleBtn.SetActive(true);
        uichild::SetActive(u->OilRulePanel.gameObject(), "Rules/Complex", false);
        uichild::SetActive(u->OilRulePanel.gameObject(), "Rules/Simple", false);
        u->ShowPanel(u->OilRulePanel, true, {}, eng::Ease::OutBack, 0.4f);
    };
    ui.OnOilRuleCloseBtnClick = [] {
        if (UIManager* u = Ui()) u->OilRulePanel.SetActive(false);
        // RulesSeen goes from 0 to 1 on the first close and is saved just then; later closes write
        // nothing. This runs even when there is no panel manager.
        OilMarketInfo& oil = GameData::Get().Oil;
        if (oil.RulesSeen == 0) {
            oil.RulesSeen = 1;
            if (auto* save = SaveLoadManager::Instance()) save->SaveOil();
        }
    };
}

void PanelBindings::BindLevelMap(UIManager& ui) {
    ui.OnStartGameBtnClick = OnController([](GameControl& gc) { gc.levelMap().OpenLevelMap(); });
    ui.OnMapPanelCloseBtnClick = OnController([](GameControl& gc) { gc.levelMap().CloseLevelMap(); });
    ui.OnMapTitle1BtnClick = OnController([](GameControl& gc) { gc.levelMap().ShowMapSection(1); });
    ui.OnMapTitle2BtnClick = OnController([](GameControl& gc) { gc.levelMap().ShowMapSection(6); });
    ui.OnMapTitle3BtnClick = OnController([](GameControl& gc) { gc.levelMap().ShowMapSection(11); });
    ui.OnMapImageClick = OnController([](GameControl& gc) { gc.levelMap().EnterMapLevel(); });
    ui.OnMapLeftBtnClick = OnController([](GameControl& gc) { gc.levelMap().PrevMapPage(); });
    ui.OnMapRightBtnClick = OnController([](GameControl& gc) { gc.levelMap().NextMapPage(); });
    ui.OnUnlockBtnClick = OnController([](GameControl& gc) { gc.levelMap().OfferUnlockLevel(); });
    ui.OnPassBtnClick = OnController([](GameControl& gc) { gc.levelMap().OfferPassLevel(); });
    ui.OnLevelDifficultyBtnClick = OnController([](GameControl& gc) { gc.levelMap().ToggleLevelMode(); });
}

// Kick and jump are bound as pairs of press and release, because PauseControl needs both ends of a
// hold to steer a whale or drive the player.
void PanelBindings::BindPlayControls(UIManager& ui) {
    ui.OnKickBtnClickDown = OnController([](GameControl& gc) { gc.pause().OnKickDown(); });
    ui.OnKickBtnClickUp = OnController([](GameControl& gc) { gc.pause().OnKickUp(); });
    ui.OnJumpBtnClickDown = OnController([](GameControl& gc) { gc.pause().OnJumpDown(); });
    ui.OnJumpBtnClickUp = OnController([](GameControl& gc) { gc.pause().OnJumpUp(); });
    ui.OnGamePauseBtnClick = OnController([](GameControl& gc) { gc.pause().OnPauseButton(); });
    ui.OnRePlayBtnClick = OnController([](GameControl& gc) { gc.pause().OnPauseReplay(); });
    // OnController puts the controller before the event's own arguments, so the slot number
    // arrives as the second parameter.
    ui.OnSelfItemBtnClick = OnController([](GameControl& gc, int slot) { gc.levelItems().OnSelfItemBtnClick(slot); });
}

void PanelBindings::BindAdverts(UIManager& ui) {
    // Turns a member function of AdRewards into a handler. The pointer op is copied into the
    // handler, which outlives this call; the AdRewards object itself is fetched from the
    // controller at each click.
    auto ads = [](void (AdRewards::*op)()) { return OnController([op](GameControl& gc) { (gc.adRewards().*op)(); }); };
    ui.OnStoreAdsBtnClick = ads(&AdRewards::OnStoreAdsBtnClick);
    ui.OnReturnCokeAdsBtnClick = ads(&AdRewards::OnReturnCokeAdsBtnClick);
    ui.OnCoinMultiplyAdsBtnClick = ads(&AdRewards::OnCoinMultiplyAdsBtnClick);
    ui.OnEveryDayGiftBtnClick = ads(&AdRewards::OnEveryDayGiftBtnClick);
}

void PanelBindings::BindResultPanel(UIManager& ui) {
    ui.OnResultReplayBtnClick = OnController([](GameControl& gc) { gc.levelEnd().OnResultReplay(); });
    ui.OnResultNextBtnClick = OnController([](GameControl& gc) { gc.levelEnd().OnResultNext(); });
    // The close button's fade-in is tied to the end of the credits' movement. Without an end
    // screen, or without the moving credits inside it, nothing is attached.
    if (eng::GameObject* end = ui.GameEndUI.gameObject())
        if (auto* credits = end->GetComponentInChildren<GameEndMoveUp>(true))
            credits->OnMoveEnd.AddListener(&ResultPanel::FadeInGameEndCloseButton);
}
