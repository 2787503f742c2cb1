#pragma once
// Named events at times on a repeating or one-shot clock (an animator state's
// normalised time, a timeline's seconds), and which of them a step crossed.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace eng {

struct TimedEvent {
    float time = 0;
    std::string message;  // the handler called through SendMessage
};

class TimedEvents {
public:
    // Reads [{"time": t, "function": name}, ...]; times outside [0, limit] are clamped
    // with a warning naming the owner. Keeps them sorted by time.
    void Load(const nlohmann::json& list, float limit, const std::string& owner);
    void Add(TimedEvent e);
    bool empty() const { return events_.empty(); }
    const std::vector<TimedEvent>& events() const { return events_; }

    // The events crossed going from `from` to `to` (from itself only with
    // includeFrom), in time order. With repeat the clock's period loops, so a long
    // step crosses an event once per period it passes.
    void Crossed(double from, double to, bool includeFrom, double period, bool repeat,
                 std::vector<const TimedEvent*>& out) const;

private:
    std::vector<TimedEvent> events_;
};

}  // namespace eng
