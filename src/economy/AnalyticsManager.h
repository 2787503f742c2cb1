#pragma once
// The game's analytics events. Each operation sends one event: an event id and
// one text label, through the analytics provider. There is no analytics service
// in this build: the default provider writes the events to the log as
// "统计: <event> <label>". The key and the channel label are build settings.
#include <memory>
#include <string>

#include "economy/AnalyticsProvider.h"

#include "data/MonoSingleton.h"
#include "engine/core/World.h"  // MonoSingleton::Instance looks objects up through it

class AnalyticsManager : public MonoSingleton<AnalyticsManager> {
public:
    static const std::string& appKey();
    static const std::string& channel();

    AnalyticsManager();
    // Starts the service with the key and the channel, then switches its logging off.
    void Start() override;
    void SetProvider(std::unique_ptr<AnalyticsProvider> provider);

    void SendTaskEvent(int taskId);
    // The round number of the reset mode; simple mode prefixes "Simple-".
    void SendWeekEvent(int round, bool simple);
    // Level events: "Level" + the level id, labelled by the outcome and the mode.
    void SendLevelEnterEvent(const std::string& levelName, bool simple);
    void SendLevelFinishEvent(const std::string& levelName, bool simple);
    void SendLevelFailEvent(const std::string& levelName, bool simple);
    void SendLevelNotFinishEvent(const std::string& levelName);
    void SendUnlockEvent(int levelId);
    void SendPassEvent(int levelId);
    // A crafting run: free-form ("Self") or from a known recipe ("Default").
    void SendCreatEvent(bool freeForm);
    // A chess game: "Start", "Win" or "Fail".
    void SendChessEvent(const std::string& label);
    // A finished making run of the cola machine: "Self" or "Default".
    void SendCreatEvent(const std::string& label);
    // Advert events: label "Play" when granted, "Click" when clicked.
    void SendAdsEvent(const std::string& eventId, bool click);
    void SendCoinAdsEvent(bool click) { SendAdsEvent("CoinAds", click); }
    void SendAddEnergyAdsEvent(bool click) { SendAdsEvent("AddEnergyAds", click); }
    void SendAddHeartAdsEvent(bool click) { SendAdsEvent("AddHeartAds", click); }
    void SendReturnCokeAdsEvent(bool click) { SendAdsEvent("ReturnCokeAds", click); }
    void SendCoinMultiplyAdsEvent(bool click) { SendAdsEvent("CoinMultiplyAds", click); }
    void SendEverydayGiftAdsEvent(bool click) { SendAdsEvent("EverydayGiftAds", click); }
    void SendForceEvent(bool click) { SendAdsEvent("Force", click); }

    static std::string LevelEventName(int levelId) { return "Level" + std::to_string(levelId); }

private:
    void Send(const std::string& eventId, const std::string& label);
    std::unique_ptr<AnalyticsProvider> provider_;
};
