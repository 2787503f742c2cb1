#pragma once
// The game's analytics events. Each operation sends one event: an event id and
// one text label. There is no analytics service in this build, so the events
// go to the log as "统计: <event> <label>".
#include <string>

#include "data/MonoSingleton.h"
#include "engine/core/World.h"  // MonoSingleton::Instance looks objects up through it

class AnalyticsManager : public MonoSingleton<AnalyticsManager> {
public:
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
    // A chess game: "Start", "Win" or "Fail".
    void SendChessEvent(const std::string& label);
    // A finished making run of the cola machine: "Self" or "Default".
    void SendCreatEvent(const std::string& label);
    // Advert events: label "Play" when granted, "Click" when clicked.
    void SendAdsEvent(const std::string& eventId, bool click);

    static std::string LevelEventName(int levelId) { return "Level" + std::to_string(levelId); }

private:
    void Send(const std::string& eventId, const std::string& label);
};
