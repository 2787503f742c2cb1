/*
 * Carries an advert from the button press to the paid reward. A watch request goes through a skip
 * credit or a network check to ShowRewardAd, which either asks the advert front to play or pays on
 * the spot. currentAdReward remembers the requested kind, and the later reward and click calls
 * read it to know what to grant. All grants meet in GiveAdReward, which also pushes back forced
 * adverts, saves the counters and checks the advert tasks. Forced adverts are timed by two clocks
 * and a count of tries.
 */
#include "economy/AdRewards.h"

#include "core/GameControl.h"
#include "core/LevelEnd.h"
#include "core/PauseControl.h"
#include "data/GameSettings.h"
#include "data/SaveLoadManager.h"
#include "data/TextColors.h"
#include "economy/DailyGift.h"
#include "economy/RandomRewards.h"
#include "economy/Store.h"
#include "economy/AdsManager.h"
#include "economy/AnalyticsManager.h"
#include "engine/core/Log.h"
#include "engine/math/Saturate.h"
#include "engine/core/Time.h"
#include "net/NetworkCheck.h"
#include "play/Player.h"
#include "ui/ChildParts.h"
#include "ui/ScaleAnimation.h"
#include "ui/UIManager.h"

using eng::Log;

namespace {

GameSettings& S() { return GameSettings::Get(); }

void Tips(std::string text, UIManager::Action confirm = {}, UIManager::Action close = {}, float closeDelay = 0) {
    if (auto* ui = UIManager::Instance()) ui->ShowTips(std::move(text), -1, std::move(confirm), std::move(close), closeDelay);
}

// Reward kinds are even and their click kinds odd: EnergyAdd is 2, ClickAdEnergyAdd is 3. A new
// pair must keep this, as EventOf and ClickKindOf rely on it too.
bool IsClickKind(AdRewardKind kind) { return static_cast<int>(kind) % 2 == 1; }

}  // namespace

void AdRewards::StampForcedAdMarks() {
    lastforceAdsTime = eng::Time::time();
    lastforceAdsUnscaledTime = eng::Time::realtimeSinceStartup();
}

std::string AdRewards::EventOf(AdRewardKind kind) {
    // Clearing the lowest bit maps a click kind to its reward kind, so 9 becomes 8 and both report
    // "ReturnCokeAds". Values 6 and 7 both end as 6 and get an empty id.
    const int reward = static_cast<int>(kind) & ~1;
    switch (static_cast<AdRewardKind>(reward)) {
        case AdRewardKind::CoinAdd: return "CoinAds";
        case AdRewardKind::EnergyAdd: return "AddEnergyAds";
        case AdRewardKind::HeartAdd: return "AddHeartAds";
        case AdRewardKind::ReturnCoke: return "ReturnCokeAds";
        case AdRewardKind::RewardGift: return "CoinMultiplyAds";
        case AdRewardKind::EveryDayGift: return "EverydayGiftAds";
        case AdRewardKind::ForceAd: return "Force";
        default: return {};
    }
}

void AdRewards::WatchAd(AdRewardKind kind, const char* secondFailureText) {
    // With a credit left no advert is played, so the network is not asked.
    if (S().SkipAdCount > 0) {
        ShowRewardAd(kind);
        return;
    }
    WatchWithNetwork(kind, secondFailureText);
}

void AdRewards::WatchWithNetwork(AdRewardKind kind, const char* secondFailureText) {
    // The lambdas keep their own copy of the text, since the retry runs only when the player
    // confirms the box, long after the caller's pointer was passed. They also hold this object's
    // address, so it must outlive an open box.
    const std::string second = secondFailureText;
    NetworkCheck::CheckNetwork([this, kind] { ShowRewardAd(kind); },
                               [this, kind, second] {
                                   Tips("网络未连接，请确保网络连接正常后重试！", [this, kind, second] {
                                       // The retry is offered once: a second failure shows only
                                       // the second text, with no further action.
                                       NetworkCheck::CheckNetwork([this, kind] { ShowRewardAd(kind); },
                                                                  [second] { Tips(second); });
                                   });
                               });
}

void AdRewards::OnStoreAdsBtnClick() {
    UIManager* ui = UIManager::Instance();
    FirstGuide& guide = S().FirstGuide;
    if (guide.CoinAdsTipsShown == 0) {
        if (ui) ui->CoinAdsTips.SetActive(false);
        guide.CoinAdsTipsShown = 1;
        GameSettings::SaveFirstGuide();
    }
    // The count is raised in GiveCoins, when the coins are paid, so pressing the button alone uses
    // up nothing of the daily limit.
    if (S().TodayCoinAdsPlayCount >= GameSettings::DailyCoinAdLimit) {
        Tips("今天使用次数已达上限，请明天在试吧！");
        return;
    }
    if (eng::GameObject* button = ui ? ui->StoreAdsBtn.gameObject() : nullptr)
        if (auto* pulse = button->GetComponentInChildren<ScaleAnimation>(true)) pulse->set_enabled(false);
    WatchAd(AdRewardKind::CoinAdd, "网络连接失败。");
}

void AdRewards::OnReturnCokeAdsBtnClick() { WatchAd(AdRewardKind::ReturnCoke, "网络连接失败。"); }
void AdRewards::OnCoinMultiplyAdsBtnClick() { WatchAd(AdRewardKind::RewardGift, "网络连接失败。"); }
// Skip credits do not reach the daily gift: it always asks the network.
void AdRewards::OnEveryDayGiftBtnClick() { WatchWithNetwork(AdRewardKind::EveryDayGift, "网络连接失败"); }

void AdRewards::WatchEnergyAd() { WatchAd(AdRewardKind::EnergyAdd, "网络连接错误！"); }
void AdRewards::WatchHeartAd() { WatchAd(AdRewardKind::HeartAdd, "网络连接错误！"); }

void AdRewards::ShowRewardAd(AdRewardKind kind) {
    // Set before the advert starts, because GiveCurrentAdReward and GiveAdClickReward take no kind
    // and read this field. A newer request replaces it.
    currentAdReward = kind;
    if (S().SkipAdCount <= 0) {
        AdsManager::Instance()->PlayRewardAd(kind);
        return;
    }
    --S().SkipAdCount;
    GameSettings::SaveSkipAdCount();
    // The reward is paid and the skip counted now, not when a button of the box is
    // pressed: a box closed any other way must not lose the spent credit's reward.
    GiveAdReward(currentAdReward);
    // A skipped advert counts as a click as well as a play, but sends no click event. GiveAdReward
    // has already saved the counters, so this change needs a save of its own.
    S().AdsClick = eng::AddClamped(S().AdsClick, 1);
    GameSettings::SaveAdCounters();
    Tips("广告已跳过！\n剩余跳过广告次数：" + std::to_string(S().SkipAdCount));
}

void AdRewards::GiveCurrentAdReward() { GiveAdReward(currentAdReward); }
// Works before or after the reward is paid, since paying leaves currentAdReward unchanged.
void AdRewards::GiveAdClickReward() { GiveAdReward(ClickKindOf(currentAdReward)); }

void AdRewards::CountPlayed() {
    // Changes the counters in memory only; GiveAdReward saves them after the grant.
    S().AdsPlay = eng::AddClamped(S().AdsPlay, 1);
    S().TodayAdsPlay = eng::AddClamped(S().TodayAdsPlay, 1);
}

void AdRewards::ResumeAfterAdAction(const std::string& text) {
    // The same action serves confirm and close, so the game resumes whichever of the two ends the
    // message.
    auto resume = [this] { gc_.pause().ResumeAfterAd(); };
    Tips(text, resume, resume);
}

// A click kind grants nothing to the player: it only raises the click counter and sends an event.
// A reward kind pays, counts a play and sends its event. Both then share the save and the task
// checks at the end.
void AdRewards::GiveAdReward(AdRewardKind kind) {
    DeferForcedAd();
    const std::string event = EventOf(kind);
    Player* player = GameControl::curPlayer.get();
    if (IsClickKind(kind)) {
        // Value 7 is odd but has no event id, so it is neither counted nor reported.
        if (!event.empty()) {
            S().AdsClick = eng::AddClamped(S().AdsClick, 1);
            AnalyticsManager::Instance()->SendAdsEvent(event, true);
        }
    } else {
        switch (kind) {
            case AdRewardKind::EnergyAdd:
                if (player) {
                    player->RaiseMaxEnergy(100);
                    player->AddEnergy(100);
                    S().RecoverEnergyCount = eng::AddClamped(S().RecoverEnergyCount, 1);
                    GameSettings::SaveRecoverEnergyCount();
                    // True from the tenth recovery onwards.
                    if (S().RecoverEnergyCount > 9) gc_.CheckTasks(19);
                }
                CountPlayed();
                ResumeAfterAdAction("能量 +100！");
                break;
            case AdRewardKind::HeartAdd:
                if (player) {
                    player->RefreshHearts();
                    ResumeAfterAdAction("生命已恢复!");
                    S().RecoverHeartCount = eng::AddClamped(S().RecoverHeartCount, 1);
                    GameSettings::SaveRecoverHeartCount();
                    if (S().RecoverHeartCount > 9) gc_.CheckTasks(18);
                }
                CountPlayed();
                break;
            case AdRewardKind::ForceAd:
                // A forced advert pays nothing. It restarts both clocks and the try count, so the
                // full waiting time applies again.
                StampForcedAdMarks();
                forceAdsPlayTryCount = 0;
                CountPlayed();
                break;
            case AdRewardKind::CoinAdd: GiveCoins(); break;
            case AdRewardKind::ReturnCoke: GiveReturnCola(); break;
            case AdRewardKind::RewardGift: GiveRewardGift(); break;
            case AdRewardKind::EveryDayGift: GiveEveryDayGift(); break;
            default: return;  // 6 and 7 are no kinds
        }
        AnalyticsManager::Instance()->SendAdsEvent(event, false);
    }
    GameSettings::SaveAdCounters();
    // These thresholds are met at the 10th play, the 30th play and the 30th click. They are tested
    // after each later reward too, so CheckTasks is called again for a threshold already passed.
    if (S().AdsPlay > 9) gc_.CheckTasks(15);
    if (S().AdsPlay > 29) gc_.CheckTasks(16);
    if (S().AdsClick > 29) gc_.CheckTasks(17);
}

void AdRewards::GiveCoins() {
    // Paid at once; the message only tells of it.
    gc_.ChangeCoins(1000);
    CountPlayed();
    // Raised before the store page is refreshed, so the refresh runs with the new count.
    S().TodayCoinAdsPlayCount = eng::AddClamped(S().TodayCoinAdsPlayCount, 1);
    gc_.store().RefreshStorePage();
    Tips("金币+" + TextColors::ColorText("1000", TextColors::Get().Red) + "。");
}

void AdRewards::GiveReturnCola() {
    CountPlayed();
    ItemRecord cola = RandomRewards::RandomRewardCola();
    gc_.AddToBackpack(cola, 3, true);
    // The backpack is saved as soon as the colas are added, before the message is shown, so
    // keeping them does not depend on how the box is closed.
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->SavePackageItems();
    if (UIManager* ui = UIManager::Instance()) ui->ReturnCokeAds.SetActive(false);
    if (Player* player = GameControl::curPlayer.get()) player->RefreshHearts();
    Tips("获得 " + TextColors::ColorText(cola.FullName, TextColors::Get().Red) + " 3个！");
}

void AdRewards::GiveRewardGift() {
    CountPlayed();
    ItemRecord pack = ItemRecord::CreateItem(4000100, 1);
    gc_.AddToBackpack(pack, 1, true);
    if (UIManager* ui = UIManager::Instance()) ui->CoinMultiplyAds.SetActive(false);
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->SavePackageItems();
    Tips("获得 " + TextColors::ColorText(pack.FullName, TextColors::Get().Red) + " 1个！");
}

void AdRewards::GiveEveryDayGift() {
    CountPlayed();
    gc_.dailyGift().GiveDailyGift(1);
    S().EveryDayGift = eng::AddClamped(S().EveryDayGift, 1);
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    ui->EveryDayTips.SetActive(false);
    // The count already includes this gift. With a limit of 3, the first gift would leave "2" on
    // the button and the third would hide it.
    if (S().EveryDayGift > DailyGift::kDailyLimit - 1) ui->EveryDayGiftBtn.SetActive(false);
    else uichild::SetText(ui->EveryDayGiftBtn.gameObject(), "Canvas/Image/Text", std::to_string(DailyGift::kDailyLimit - S().EveryDayGift));
}

eng::Routine AdRewards::OfferHeartAd() {
    co_await eng::Wait::Seconds(0.5f);
    // The blocker is lowered before the state test, so touch input comes back even when no offer
    // follows.
    if (auto* ui = UIManager::Instance()) ui->TouchBlock(false);
    // The level may have ended during the wait; then the game is not paused and no box appears.
    if (gc_.gameStatue != GameState::Playing) co_return;
    gc_.SetPaused(true);
    Tips("生命耗尽，观看广告恢复全部生命，是否继续？", [this] { WatchHeartAd(); },
         [this] { gc_.levelEnd().FailAfterReviveDeclined(); }, 2.5f);
}

// Works like the heart offer but waits one frame instead of half a second, and declining ends the
// level through the energy path.
eng::Routine AdRewards::OfferEnergyAd() {
    co_await eng::Wait::NextFrame();
    if (auto* ui = UIManager::Instance()) ui->TouchBlock(false);
    if (gc_.gameStatue != GameState::Playing) co_return;
    gc_.SetPaused(true);
    Tips("能量耗尽，观看广告增加" + TextColors::ColorText("100", TextColors::Get().Red) + "能量，是否继续？",
         [this] { WatchEnergyAd(); }, [this] { gc_.levelEnd().FailAfterEnergyDeclined(); }, 2.5f);
}

// The try count rises after the test, so three earlier calls must have been counted. Calls at game
// times 10, 40, 70 and 101 set the mark at 10 and bring the count to 3; the fourth finds 91
// seconds passed and plays, if the real clock also has its 60. From ten plays in a day on, nothing
// is counted or shown.
void AdRewards::ForceAdCheck() {
    if (S().TodayAdsPlay > 9) return;
    const float now = eng::Time::time();
    const float real = eng::Time::realtimeSinceStartup();
    // Zero means the game clock has no mark yet, so the first call starts it and cannot show an
    // advert.
    if (lastforceAdsTime == 0) {
        lastforceAdsTime = now;
    } else if (now - lastforceAdsTime >= 90 && real - lastforceAdsUnscaledTime >= 60 && forceAdsPlayTryCount >= 3) {
        ShowForcedAd();
        Log::Info("ForceAd");
    }
    ++forceAdsPlayTryCount;
    Log::Info("ForceAd Count:" + std::to_string(forceAdsPlayTryCount));
}

void AdRewards::ShowForcedAd() {
    // Recorded so that a click during the forced advert is booked as ClickForceAd and its
    // completion as ForceAd.
    currentAdReward = AdRewardKind::ForceAd;
    AdsManager::Instance()->PlayForcedAd();
}

void AdRewards::TriggerForcedAd() {
    ShowForcedAd();
    Log::Info("ForceAd");
}

void AdRewards::DeferForcedAd() {
    const float now = eng::Time::time();
    const float real = eng::Time::realtimeSinceStartup();
    // Marks only move forward, and only when too much time has built up. After 200 seconds the
    // mark goes to 60 seconds ago, leaving 30 of the 90; after 40 seconds it stays, leaving 50.
    // The real clock likewise keeps at most 30 of its 60.
    if (now - lastforceAdsTime >= 60) lastforceAdsTime = now - 60;
    if (real - lastforceAdsUnscaledTime >= 30) lastforceAdsUnscaledTime = real - 30;
    // A count of 2 fails the next ForceAdCheck, which raises it to 3, so at least one more call
    // passes before a forced advert.
    if (forceAdsPlayTryCount > 2) forceAdsPlayTryCount = 2;
}
