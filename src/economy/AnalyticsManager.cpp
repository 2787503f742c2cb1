#include "economy/AnalyticsManager.h"

#include "engine/core/Log.h"

void AnalyticsManager::Send(const std::string& eventId, const std::string& label) {
    eng::Log::Info("统计: " + eventId + " " + label);
}

void AnalyticsManager::SendTaskEvent(int taskId) { Send("Task", std::to_string(taskId)); }

void AnalyticsManager::SendWeekEvent(int round, bool simple) {
    Send("Week", (simple ? "Simple-" : "") + std::to_string(round));
}

void AnalyticsManager::SendLevelEnterEvent(const std::string& levelName, bool simple) {
    Send(levelName, simple ? "Enter_Simple" : "Enter");
}

void AnalyticsManager::SendLevelFinishEvent(const std::string& levelName, bool simple) {
    Send(levelName, simple ? "Finish_Simple" : "Finish");
}

void AnalyticsManager::SendLevelFailEvent(const std::string& levelName, bool simple) {
    Send(levelName, simple ? "Fail_Simple" : "Fail");
}

void AnalyticsManager::SendLevelNotFinishEvent(const std::string& levelName) { Send(levelName, "NotFinish"); }

void AnalyticsManager::SendUnlockEvent(int levelId) { Send("Unlock", std::to_string(levelId)); }

void AnalyticsManager::SendPassEvent(int levelId) { Send("Pass", std::to_string(levelId)); }

void AnalyticsManager::SendChessEvent(const std::string& label) { Send("Chess", label); }

void AnalyticsManager::SendCreatEvent(const std::string& label) { Send("Creat", label); }

void AnalyticsManager::SendAdsEvent(const std::string& eventId, bool click) { Send(eventId, click ? "Click" : "Play"); }
