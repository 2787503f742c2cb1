/*
 * Connects the panel manager's events to the methods of the controller's parts. BindAll sets the
 * oil, task and wish events and calls BindColaMachine for the machine, the making and the recipe
 * book. Small local helpers turn a pointer to a member function into a handler, and each handler
 * reaches its target through the GameControl it is given when the event fires, so no part of the
 * game is captured at binding time.
 */
#include "machine/MachineBindings.h"

#include "core/OnController.h"
#include "machine/ColaMachine.h"
#include "machine/Crafting.h"
#include "machine/OilMarket.h"
#include "machine/Recipes.h"
#include "machine/TaskList.h"
#include "machine/Wishes.h"
#include "ui/UIManager.h"

void MachineBindings::BindAll(UIManager& ui) {
    // The member pointer is captured by value, because the handler outlives this call. It fits
    // methods without arguments or result; any other signature does not compile here and needs a
    // lambda of its own.
    auto oil = [](void (OilMarket::*op)()) {
        return OnController([op](GameControl& gc) { (gc.oil().*op)(); });
    };
    ui.OnOilBtnClick = oil(&OilMarket::OnOilBtnClick);
    ui.OnOilCloseBtnClick = oil(&OilMarket::OnOilCloseBtnClick);
    ui.OnOilBuyBtnClick = oil(&OilMarket::OnOilBuyBtnClick);
    ui.OnOilTakeMoneyBtnClick = oil(&OilMarket::OnOilTakeMoneyBtnClick);
    ui.OnOilPayBackBtnClick = oil(&OilMarket::OnOilPayBackBtnClick);
    ui.OnOilPriceChartBtnClick = oil(&OilMarket::OnOilPriceChartBtnClick);
    BindColaMachine(ui);
    ui.OnTaskBtnClick = OnController([](GameControl& gc) { gc.taskList().OpenTaskPanel(); });
    ui.OnTaskCloseBtnClick = OnController([](GameControl& gc) { gc.taskList().CloseTaskPanel(); });
    ui.OnWantBtnClick = OnController([](GameControl& gc) { gc.wishes().ShowWishTips(); });
}

void MachineBindings::BindColaMachine(UIManager& ui) {
    auto panel = [](void (ColaMachine::*op)()) {
        return OnController([op](GameControl& gc) { (gc.colaMachine().*op)(); });
    };
    // For events that carry an index: the number passes through unchanged, and checking its range
    // is left to the method.
    auto slot = [](void (ColaMachine::*op)(int)) {
        return OnController([op](GameControl& gc, int i) { (gc.colaMachine().*op)(i); });
    };
    auto book = [](void (Recipes::*op)()) {
        return OnController([op](GameControl& gc) { (gc.recipes().*op)(); });
    };
    ui.OnCreatBtnClick = panel(&ColaMachine::OnCreatBtnClick);
    ui.OnCreatCloseBtnClick = panel(&ColaMachine::OnCreatCloseBtnClick);
    ui.OnCreatSwitchBtnClick = panel(&ColaMachine::OnCreatSwitchBtnClick);
    ui.OnCreatDefaultItemClick = slot(&ColaMachine::OnCreatDefaultItemClick);
    ui.OnCreatSelfPartsClick = slot(&ColaMachine::OnCreatSelfPartsClick);
    ui.OnCreatItemPartsClick = slot(&ColaMachine::OnCreatItemPartsClick);
    ui.OnCreatPgUpClick = panel(&ColaMachine::OnCreatPgUpClick);
    ui.OnCreatPgDownClick = panel(&ColaMachine::OnCreatPgDownClick);
    // Written out because this event hands over a std::string while the method takes a
    // string_view. The view is valid just for the length of the call.
    ui.OnCreatSelectedCountInputEdit = OnController(
        [](GameControl& gc, const std::string& text) { gc.colaMachine().OnCreatSelectedCountInputEdit(text); });
    ui.OnCreatPutInBtnClick = panel(&ColaMachine::OnCreatPutInBtnClick);
    ui.OnCreatPutOutBtnClick = panel(&ColaMachine::OnCreatPutOutBtnClick);
    ui.OnCreatFreedomSortBtnClick = panel(&ColaMachine::OnCreatFreedomSortBtnClick);
    ui.OnCreatSelectedImageClick = panel(&ColaMachine::OnCreatSelectedImageClick);
    ui.OnCreatItemBtnClick = OnController([](GameControl& gc) { gc.crafting().OnCreatItemBtnClick(); });
    // This press only leads to the question about the price; the run itself is started by the
    // question's confirm action in Crafting.
    ui.OnCreatDefaultItemBtnClick = OnController([](GameControl& gc) { gc.crafting().OnCreatDefaultItemBtnClick(); });
    // Sets a flag and nothing more; the going run notices it on its next check.
    ui.OnCreatCancelBtnClick = OnController([](GameControl& gc) { gc.crafting().OnCreatCancelBtnClick(); });
    ui.OnBookImageClick = book(&Recipes::OnBookImageClick);
    ui.OnRecipeCloseBtnClick = book(&Recipes::OnRecipeCloseBtnClick);
    ui.OnRecipePgUpClick = book(&Recipes::OnRecipePgUpClick);
    ui.OnRecipePgDownClick = book(&Recipes::OnRecipePgDownClick);
    ui.OnRecipeDetailCloseBtnClick = book(&Recipes::OnRecipeDetailCloseBtnClick);
    ui.OnRecipeItemClick = OnController([](GameControl& gc, int card) { gc.recipes().OnRecipeItemClick(card); });
}
