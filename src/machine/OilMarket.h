#pragma once
// The oil trading panel: opened from the hub menu's OilBtn (or the store),
// it shows the round's price, figures, deal history and price chart, and buys,
// cashes in and pays back through the controller's coins. The round rules are
// OilRound's; this class brings them to the screen and the save file.
//
// Prices are drawn only when the panel is brought up to date: when it opens,
// before and after each trade, and while it is open, whenever the clock's hour
// changes (the routine "CheckOilTime" on the controller looks once a real second
// and stops when the panel closes).
#include <string>

#include "engine/core/Routine.h"
#include "engine/platform/DateTime.h"

class GameControl;

class OilMarket {
public:
    explicit OilMarket(GameControl& gc) : gc_(gc) {}

    // ---- the panel's buttons ----
    void OnOilBtnClick();
    void OnOilCloseBtnClick();
    // Refreshes first, so a buy never trades at a finished hour's price.
    void OnOilBuyBtnClick();
    void OnOilTakeMoneyBtnClick();
    void OnOilPayBackBtnClick();
    void OnOilPriceChartBtnClick();

    // Advances the round to the clock (settling and saving as needed) and redraws the panel.
    void RefreshOilPanel();
    // The chart of the round's prices, the hour labels and the units bought per hour.
    void RefreshOilPriceChart();
    // Hides the hub's OilBtn; the store's opening calls it.
    void HideOilButton();

    // "最近成功交易记录：" and one line per deal, oldest first; entries whose
    // time is not a whole number are left out with a log line (and stay saved).
    static std::string DealHistoryText();

private:
    eng::Routine CheckOilTime();

    GameControl& gc_;
};
