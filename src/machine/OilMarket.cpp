/*
 * Runs the oil panel: opening and closing it, buying, settling the balance with the player's
 * coins, and showing prices and past deals. RefreshOilPanel is the centre: it first lets OilRound
 * bring the stored round up to the present time, saves what changed, and then fills the texts.
 * Buying refreshes before it reads a price and again afterwards. While the panel is open,
 * CheckOilTime repeats the refresh at each change of hour. The state is the single OilMarketInfo
 * in GameData, which OilRound works on as well.
 */
#include "machine/OilMarket.h"

#include <charconv>
#include <string_view>

#include "core/GameControl.h"
#include "core/HubModels.h"
#include "data/GameData.h"
#include "data/SaveLoadManager.h"
#include "data/TextColors.h"
#include "engine/core/Log.h"
#include "engine/platform/WallClock.h"
#include "machine/OilRound.h"
#include "ui/ChildParts.h"
#include "ui/LineChart.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kRoutine = "CheckOilTime";
constexpr const char* kTimeFormat = "yyyy/MM/dd HH:mm";

OilMarketInfo& Oil() { return GameData::Get().Oil; }
SaveLoadManager* Save() { return SaveLoadManager::Instance(); }

void SaveOil() {
    if (auto* s = Save()) s->SaveOil();
}

std::string Yellow(int v) { return TextColors::ColorText(v, TextColors::Get().Yellow); }

// The whole text must be a number: "120" gives 120, while an empty text, "12a" or a value too
// large for 64 bits gives none.
std::optional<int64_t> WholeNumber(std::string_view text) {
    int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// Child k of n under root shows text(k, n).
template <class F>
void SetChildTexts(eng::GameObject* root, F text) {
    // k counts every child, including those without a Text, so a child's place under the root
    // decides its value.
    if (!root) return;
    const int n = root->transform().childCount();
    for (int k = 0; k < n; ++k)
        if (auto* t = root->transform().GetChild(k)->gameObject().GetComponent<eng::Text>())
            t->set_text(text(k, n));
}

}  // namespace

void OilMarket::OnOilBtnClick() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    if (OilMarketInfo::RulesSeen == 0) {
        ui->OilRulePanel.SetActive(true);
        ui->OilSimpleRuleBtn.SetActive(true);
        ui->OilComplexRuleBtn.SetActive(true);
        uichild::SetActive(ui->OilRulePanel, "Rules/Complex", false);
        uichild::SetActive(ui->OilRulePanel, "Rules/Simple", false);
    } else {
        ui->OilRulePanel.SetActive(false);
    }
    gc_.ShowModelGroup(ModelGroup::oil);
    ui->StoreImage.SetActive(false);
    ui->StoreItemDetail.SetActive(false);
    ui->ShowPanel(ui->OilPanel, true, {}, eng::Ease::OutBack, 0.4f);
    ui->OilPriceChart.SetActive(false);
    RefreshOilPanel();
    // Stopping by name first keeps a second opening from leaving two watchers running.
    gc_.StopRoutine(kRoutine);
    gc_.StartRoutine(CheckOilTime(), kRoutine);
}

void OilMarket::OnOilCloseBtnClick() {
    // Stands ahead of the check for the panel manager, so the watcher ends even when there is no
    // screen to hide.
    gc_.StopRoutine(kRoutine);
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    ui->HidePanel(ui->OilPanel, false);
    // Opened over the store, closing goes back to it; from the hub menu, to the hub.
    if (ui->StorePanel.activeSelf()) {
        ui->StoreImage.SetActive(true);
        gc_.ShowModelGroup(ModelGroup::Store);
    } else {
        gc_.ShowDefaultModels();
    }
}

void OilMarket::OnOilBuyBtnClick() {
    UIManager* ui = UIManager::Instance();
    // Brings the round up to the present hour, so that the refusal and the price below are not
    // those of an earlier hour.
    RefreshOilPanel();
    OilRound round(Oil(), OilRound::SharedDraw());
    const eng::DateTime now = eng::WallClock::Now();
    if (auto refusal = round.BuyRefusal(now)) {
        if (ui) ui->ShowTips(*refusal);
        return;
    }
    // Payment comes before Buy, so a refused payment leaves the round as it was. With a price
    // below zero the sign turns round: -20 passes +20 to ChangeCoins.
    if (!gc_.ChangeCoins(-round.lastPrice())) {
        if (ui) ui->ShowTips("金币不足！");
        return;
    }
    round.Buy(now);
    SaveOil();
    RefreshOilPanel();
    if (ui) ui->ShowOilAddText();
}

void OilMarket::OnOilTakeMoneyBtnClick() {
    OilMarketInfo& oil = Oil();
    if (oil.Balance <= 0) return;
    if (!gc_.ChangeCoins(oil.Balance)) return;
    // Cleared only after the coins have been credited; a refused change returns above and keeps
    // the balance.
    oil.Balance = 0;
    if (auto* s = Save()) s->SavePlayerData();
    SaveOil();
    RefreshOilPanel();
}

void OilMarket::OnOilPayBackBtnClick() {
    OilMarketInfo& oil = Oil();
    const CharacterInfo* c = GameData::Get().CurrentCharacter();
    if (oil.Balance >= 0 || !c) return;
    if (c->Coins <= 0) {
        if (UIManager* ui = UIManager::Instance()) ui->ShowTips("金币不足！");
        return;
    }
    // With fewer coins than the debt, all of them go to it and the rest stays owed.
    const int amount = c->Coins < -static_cast<int64_t>(oil.Balance) ? -c->Coins : oil.Balance;
    if (!gc_.ChangeCoins(amount)) return;
    // amount is zero or below, so subtracting it raises the balance. A debt of -300 with 120 coins
    // gives amount -120 and leaves -180; with 500 coins amount is -300 and the balance becomes 0.
    oil.Balance -= amount;
    SaveOil();
    RefreshOilPanel();
}

void OilMarket::OnOilPriceChartBtnClick() {
    RefreshOilPriceChart();
    if (UIManager* ui = UIManager::Instance())
        ui->ShowPanel(ui->OilPriceChart, true, {}, eng::Ease::OutBack, 0.4f);
}

void OilMarket::RefreshOilPanel() {
    OilMarketInfo& oil = Oil();
    const eng::DateTime now = eng::WallClock::Now();
    OilRound round(oil, OilRound::SharedDraw());
    // The round is advanced and saved before the panel manager is looked up, so the stored state
    // moves on even without a screen.
    const OilRound::Outcome out = round.Advance(now);
    if (out.deal) {
        GameData::Get().AddOilDeal(out.deal->time, out.deal->holding, out.deal->cost,
                                   out.deal->profit);
        if (auto* s = Save()) s->SaveOilDeal();
    }
    if (out.trimmed) eng::Log::Warning("---------------有修改时间的可能-------------");
    if (out.changed) SaveOil();
    eng::Log::Info("石油价格数量：" + std::to_string(oil.Prices.size()));

    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    const TextColors& colors = TextColors::Get();
    const int price = round.lastPrice();
    ui->OilPrice.SetText("当前价格：" + (price < 0 ? TextColors::ColorText(price, colors.Red)
                                                   : std::to_string(price)));
    ui->OilCount.SetText("已买入量：" + std::to_string(round.boughtTotal()));
    ui->OilEarning.SetText("结余：" + Yellow(oil.Balance));
    ui->OilOnceEarning.SetText("卖出：" + Yellow(oil.Sold));
    ui->OilCost.SetText("花费：" + Yellow(oil.Cost));
    ui->OilProfit.SetText("获利：" + Yellow(oil.Profit));
    if (const CharacterInfo* c = GameData::Get().CurrentCharacter())
        ui->StoreCoinCountValue.SetText(std::to_string(c->Coins));
    // One of the two buttons is shown at a time. A balance of 0 shows the take button, whose
    // handler then does nothing.
    ui->OilPayBackBtn.SetActive(oil.Balance < 0);
    ui->OilTakeMoneyBtn.SetActive(oil.Balance >= 0);
    const std::string next = OilRound::NextRoundStart(now).ToString(kTimeFormat);
    const bool ended = oil.Prices.size() >= OilRound::kHoursPerRound;
    ui->OilDealEnd.SetActive(ended);
    ui->OilTipText.SetText(ended ? "本轮交易已结束。\n\n下轮交易开始时间：\n" + next
                                 : "本轮交易结束时间：\n" +
                                       OilRound::RoundEndTime(now).ToString(kTimeFormat) +
                                       "\n\n下轮交易开始时间：\n" + next);
    ui->OilLastDealTime.SetText(DealHistoryText());
}

std::string OilMarket::DealHistoryText() {
    const auto& deals = GameData::Get().OilDeal;
    if (deals.empty()) return "交易成功记录：无";
    std::string text = "最近成功交易记录：\n";
    for (const OilDealEntry& deal : deals) {
        auto fileTime = WholeNumber(deal[0]);
        auto time = fileTime ? eng::DateTime::FromFileTime(*fileTime) : std::nullopt;
        // An entry whose time cannot be read is logged and left out, and the rest are still
        // listed.
        if (!time) {
            eng::Log::Warning("石油交易记录的时间无效，未显示: " + deal[0]);
            continue;
        }
        text += time->ToString("MM/dd HH:mm") + "：买入量|" + deal[1] + " 花费|" + deal[2] +
                " 获利|" + deal[3] + "\n";
    }
    return text;
}

void OilMarket::RefreshOilPriceChart() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    const OilMarketInfo& oil = Oil();
    if (auto* chart = uichild::Part<LineChart>(ui->OilPriceChart, "LineChart")) {
        chart->Clear();
        // The first price is entered once more at -1, so the line has a stretch even with a single
        // price: prices 30 and 35 give the points (-1, 30), (0, 30) and (1, 35).
        if (!oil.Prices.empty()) chart->AddEntry(-1, static_cast<float>(oil.Prices.front()));
        for (size_t i = 0; i < oil.Prices.size(); ++i)
            chart->AddEntry(static_cast<float>(i), static_cast<float>(oil.Prices[i]));
        chart->SetDirty();
    }
    // The last label carries the hour the round ends and the others count back from it: with 8
    // labels and an end at 20, the first shows 13:00 and the last 20:00.
    const int lastHour = OilRound::RoundEndTime(eng::WallClock::Now()).Hour();
    SetChildTexts(uichild::Find(ui->OilPriceChart, "OilTimeText"),
                  [&](int k, int n) { return std::to_string(lastHour + k - n + 1) + ":00"; });
    // The root may have more children than the round has hours; the test on k keeps the read
    // inside BoughtPerSlot, and the extra ones show 0.
    SetChildTexts(uichild::Find(ui->OilPriceChart, "OilBuyCountRoot"), [&](int k, int) {
        return k < OilRound::kHoursPerRound ? std::to_string(oil.BoughtPerSlot[k])
                                            : std::string("0");
    });
}

void OilMarket::HideOilButton() {
    if (UIManager* ui = UIManager::Instance()) ui->OilBtn.SetActive(false);
}

// Looks at the clock once a second of real time and acts when the hour differs from the last one
// seen. The loop has no end of its own; closing the panel stops it by name.
eng::Routine OilMarket::CheckOilTime() {
    eng::DateTime mark = eng::WallClock::Now();
    for (;;) {
        co_await eng::Wait::Realtime(1);
        const eng::DateTime now = eng::WallClock::Now();
        if (OilRound::IsSameHour(mark, now)) continue;
        mark = now;
        // The panel goes first, because its refresh adds the new prices that the chart then draws.
        RefreshOilPanel();
        RefreshOilPriceChart();
    }
}
