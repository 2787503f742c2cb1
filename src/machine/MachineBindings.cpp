#include "machine/MachineBindings.h"

#include "core/OnController.h"
#include "machine/OilMarket.h"
#include "machine/TaskList.h"
#include "machine/Wishes.h"
#include "ui/UIManager.h"

void MachineBindings::BindAll(UIManager& ui) {
    auto oil = [](void (OilMarket::*op)()) {
        return OnController([op](GameControl& gc) { (gc.oil().*op)(); });
    };
    ui.OnOilBtnClick = oil(&OilMarket::OnOilBtnClick);
    ui.OnOilCloseBtnClick = oil(&OilMarket::OnOilCloseBtnClick);
    ui.OnOilBuyBtnClick = oil(&OilMarket::OnOilBuyBtnClick);
    ui.OnOilTakeMoneyBtnClick = oil(&OilMarket::OnOilTakeMoneyBtnClick);
    ui.OnOilPayBackBtnClick = oil(&OilMarket::OnOilPayBackBtnClick);
    ui.OnOilPriceChartBtnClick = oil(&OilMarket::OnOilPriceChartBtnClick);
    ui.OnTaskBtnClick = OnController([](GameControl& gc) { gc.taskList().OpenTaskPanel(); });
    ui.OnTaskCloseBtnClick = OnController([](GameControl& gc) { gc.taskList().CloseTaskPanel(); });
    ui.OnWantBtnClick = OnController([](GameControl& gc) { gc.wishes().ShowWishTips(); });
}
