#pragma once
// The seam between the analytics wrapper and whatever collects its events: a
// start with the application key and the channel label, the service's own
// logging switched off, and events of an id with one text label. The default
// provider writes each event to the log as "统计: <event> <label>" and never
// the key.
#include <string>

class AnalyticsProvider {
public:
    virtual ~AnalyticsProvider() = default;
    virtual void Start(const std::string& appKey, const std::string& channel) = 0;
    virtual void SetLogging(bool on) = 0;
    virtual void Event(const std::string& eventId, const std::string& label) = 0;
};

class LogAnalyticsProvider : public AnalyticsProvider {
public:
    void Start(const std::string&, const std::string&) override {}
    void SetLogging(bool) override {}
    void Event(const std::string& eventId, const std::string& label) override;
};
