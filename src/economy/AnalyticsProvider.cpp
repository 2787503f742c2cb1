/*
 * Puts id and label into one info line, separated by a space.
 */
#include "economy/AnalyticsProvider.h"

#include "engine/core/Log.h"

void LogAnalyticsProvider::Event(const std::string& eventId, const std::string& label) {
    eng::Log::Info("统计: " + eventId + " " + label);
}
