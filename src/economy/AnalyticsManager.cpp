/*
 * Turns game events into an id and a label and passes them to the current provider. The event
 * methods all end in Send, which relies on provider_ being non-null; the constructor and
 * SetProvider see to that.
 */
#include "economy/AnalyticsManager.h"

const std::string& AnalyticsManager::appKey() {
    static const std::string key = COLAKICK_ANALYTICS_KEY;
    return key;
}

const std::string& AnalyticsManager::channel() {
    static const std::string label = COLAKICK_ANALYTICS_CHANNEL;
    return label;
}

AnalyticsManager::AnalyticsManager() : provider_(std::make_unique<LogAnalyticsProvider>()) {}

void AnalyticsManager::Start() {
    provider_->Start(appKey(), channel());
    provider_->SetLogging(false);
}

// Does not start the new provider, so one that needs the key and the channel has to be installed
// before this manager's Start runs.
void AnalyticsManager::SetProvider(std::unique_ptr<AnalyticsProvider> provider) {
    if (provider) provider_ = std::move(provider);
}

void AnalyticsManager::Send(const std::string& eventId, const std::string& label) { provider_->Event(eventId, label); }

void AnalyticsManager::SendCreatEvent(bool freeForm) { Send("Creat", freeForm ? "Self" : "Default"); }

void AnalyticsManager::SendTaskEvent(int taskId) { Send("Task", std::to_string(taskId)); }

void AnalyticsManager::SendWeekEvent(int round, bool simple) {
    // The brackets matter: without them the round would be added to the empty text alone, and
    // simple mode would send "Simple-" with no number. Round 3 gives "Simple-3" or "3".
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

// Pass a std::string and not a bare literal: a literal converts to bool first and would pick the
// overload above, sending "Self" whatever it says.
void AnalyticsManager::SendCreatEvent(const std::string& label) { Send("Creat", label); }

void AnalyticsManager::SendAdsEvent(const std::string& eventId, bool click) { Send(eventId, click ? "Click" : "Play"); }
