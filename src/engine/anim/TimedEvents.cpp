/*
 * Keeps events sorted by time and works out which of them a step of the clock passed.
 */
#include "engine/anim/TimedEvents.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonRead.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
constexpr double kMaxPeriodsPerStep = 10000;  // a runaway step still ends
}

void TimedEvents::Load(const nlohmann::json& list, float limit, const std::string& owner) {
    if (!list.is_array()) return;
    for (const auto& e : list) {
        TimedEvent ev{jsonread::Float(e, "time", 0), jsonread::String(e, "function")};
        if (ev.message.empty()) {
            Log::Warning(owner + ": an event without a function is left out");
            continue;
        }
        if (!(ev.time >= 0 && ev.time <= limit)) {
            Log::Warning(owner + ": event " + ev.message + " lies outside 0.." + std::to_string(limit) +
                         " and is moved inside");
            // NaN is handled apart because clamp would hand it back unchanged.
            ev.time = std::isnan(ev.time) ? 0 : std::clamp(ev.time, 0.0f, limit);
        }
        Add(std::move(ev));
    }
}

void TimedEvents::Add(TimedEvent e) {
    // upper_bound puts an event after those of equal time, so they keep the order in which they
    // were added.
    auto at = std::upper_bound(events_.begin(), events_.end(), e.time,
                               [](float t, const TimedEvent& x) { return t < x.time; });
    events_.insert(at, std::move(e));
}

// Appends to out without clearing it; the pointers lead into events_ and hold only until that list
// changes.
void TimedEvents::Crossed(double from, double to, bool includeFrom, double period, bool repeat,
                          std::vector<const TimedEvent*>& out) const {
    if (events_.empty() || !(to >= from)) return;
    if (!repeat || !(period > 0)) {
        for (const TimedEvent& e : events_)
            if ((e.time > from || (includeFrom && e.time == from)) && e.time <= to) out.push_back(&e);
        return;
    }
    // Each period k shifts the events by k * period. With period 1, a step from 0.8 to 2.3 and an
    // event at 0.9, k runs from 0 to 2 and gives 0.9, 1.9 and 2.9; the first two are crossed.
    double first = std::floor(from / period);
    double last = std::floor(to / period);
    // Past the cap the earliest periods are skipped and the latest kept.
    if (last - first > kMaxPeriodsPerStep) first = last - kMaxPeriodsPerStep;
    for (double k = first; k <= last; ++k)
        for (const TimedEvent& e : events_) {
            double at = k * period + e.time;
            if ((at > from || (includeFrom && at == from)) && at <= to) out.push_back(&e);
        }
}

}  // namespace eng
