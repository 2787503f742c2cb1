#pragma once
// Rewards for watched adverts: the watch buttons and the offers inside a level,
// the skip credits, the grant of each reward kind with its counters and events,
// and the timing of forced adverts. Playing the advert is the advert front's.
#include <string>

#include "economy/AdRewardKind.h"
#include "engine/core/Routine.h"

class GameControl;

class AdRewards {
public:
    explicit AdRewards(GameControl& gc) : gc_(gc) {}

    AdRewardKind currentAdReward = AdRewardKind::CoinAdd;
    int forceAdsPlayTryCount = 0;
    float lastforceAdsTime = 0;          // game time
    float lastforceAdsUnscaledTime = 0;  // real time

    // Both forced-advert marks at the current game and real time.
    void StampForcedAdMarks();

    // Asks for the advert of a kind, or spends a skip credit instead.
    void ShowRewardAd(AdRewardKind kind);
    void GiveAdReward(AdRewardKind kind);
    void GiveCurrentAdReward();
    void GiveAdClickReward();

    // The advert buttons: the store's coin advert, the result panel's return-cola and
    // extra-reward adverts, and the hub's daily gift (which always needs the network).
    void OnStoreAdsBtnClick();
    void OnReturnCokeAdsBtnClick();
    void OnCoinMultiplyAdsBtnClick();
    void OnEveryDayGiftBtnClick();

    // The confirm actions of the two offers inside a level.
    void WatchEnergyAd();
    void WatchHeartAd();
    // The offers themselves, started by the controller with the blocker raised.
    eng::Routine OfferHeartAd();
    eng::Routine OfferEnergyAd();

    // Counts a replay, a next level or an exit, and plays a forced advert when due.
    void ForceAdCheck();
    void ShowForcedAd();
    // ShowForcedAd, logged (the level guide's button).
    void TriggerForcedAd();
    // After any reward a forced advert waits at least 30 s more on each clock.
    void DeferForcedAd();

    // The analytics event id of a reward kind or of its click kind.
    static std::string EventOf(AdRewardKind kind);

private:
    // The watch family: skip credit, else the network check with its two messages.
    void WatchAd(AdRewardKind kind, const char* secondFailureText);
    // The network check and its two messages, without a skip credit's shortcut.
    void WatchWithNetwork(AdRewardKind kind, const char* secondFailureText);
    void CountPlayed();
    void GiveCoins();
    void GiveReturnCola();
    void GiveRewardGift();
    void GiveEveryDayGift();
    void ResumeAfterAdAction(const std::string& text);

    GameControl& gc_;
};
