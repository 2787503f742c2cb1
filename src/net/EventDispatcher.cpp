/*
 * Delivers named events to handlers in steps driven by ProcessEvents. A step either runs the
 * handlers for the pending batch or, with nothing pending, merges held-back handlers and queued
 * events into the live containers. The dispatching_ flag decides which containers the other
 * methods may change, because a list must not shift while a step walks it by index.
 */
#include "net/EventDispatcher.h"

#include <algorithm>

#include "engine/core/Log.h"

EventDispatcher& EventDispatcher::Instance() {
    static EventDispatcher dispatcher;
    return dispatcher;
}

ListenerHandle EventDispatcher::AddEventListener(const std::string& name, EventHandler handler) {
    std::lock_guard guard(lock_);
    // This creates the name even during dispatch, so events raised before the held-back handler
    // joins are kept, not dropped.
    auto& list = listeners_[name];
    Entry entry{nextId_++, std::move(handler)};
    ListenerHandle handle{entry.id};
    if (dispatching_)
        lateListeners_[name].push_back(std::move(entry));
    else
        list.push_back(std::move(entry));
    return handle;
}

void EventDispatcher::RemoveEventListener(const std::string& name, ListenerHandle handle) {
    std::lock_guard guard(lock_);
    auto it = listeners_.find(name);
    if (it == listeners_.end() || !handle) return;
    // A handler still waiting to join simply never joins.
    if (auto late = lateListeners_.find(name); late != lateListeners_.end()) {
        std::erase_if(late->second, [&](const Entry& e) { return e.id == handle.id; });
        if (late->second.empty()) lateListeners_.erase(late);
    }
    auto& list = it->second;
    auto found = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.id == handle.id; });
    if (found != list.end()) {
        if (dispatching_) {
            // The list is being walked: mark now, erase when the step ends.
            found->removed = true;
            removedDuringDispatch_ = true;
            return;
        }
        list.erase(found);
    }
    // The name stays while another handler waits to join it, so raises for it are still accepted.
    if (!dispatching_ && list.empty() && !lateListeners_.contains(name)) listeners_.erase(it);
}

void EventDispatcher::DispatchEvent(const std::string& name, std::any data) {
    std::lock_guard guard(lock_);
    if (!listeners_.contains(name)) return;
    if (dispatching_) {
        queuedEvents_.push_back({name, std::move(data)});
        eng::Log::Info("Cannot dispatch event this moment!");
        return;
    }
    pendingEvents_.push_back({name, std::move(data)});
}

void EventDispatcher::DispatchMessage(EventMessage message) {
    std::lock_guard guard(lock_);
    if (!listeners_.contains(message.eventName)) return;
    // Queued events move first, so those raised earlier stay ahead of this one.
    if (!dispatching_) FlushQueuedEvents();
    DispatchEvent(message.eventName, std::move(message.data));
}

void EventDispatcher::ProcessEvents() {
    std::lock_guard guard(lock_);
    if (dispatching_) return;  // a handler stepping the bus would walk the lists it is in
    if (!pendingEvents_.empty()) {
        std::vector<EventMessage> events;
        events.swap(pendingEvents_);
        dispatching_ = true;
        for (const EventMessage& message : events) {
            // The list is looked up again on each turn because a handler may call Reset, which
            // clears listeners_ and would leave a held iterator dangling.
            for (size_t i = 0;; ++i) {
                auto it = listeners_.find(message.eventName);
                if (it == listeners_.end() || i >= it->second.size()) break;
                if (it->second[i].removed || !it->second[i].handler) continue;
                EventHandler handler = it->second[i].handler;  // the call may add entries
                handler(message);
            }
        }
        dispatching_ = false;
        EraseRemoved();
        return;
    }
    // An event raised by a handler in step 1 is queued, moved to pending here in step 2 if nothing
    // else was pending, and delivered in step 3. Handlers join in the same step, so one added in
    // step 1 hears that event.
    auto late = std::move(lateListeners_);
    lateListeners_.clear();
    for (auto& [name, entries] : late)
        for (Entry& entry : entries) listeners_[name].push_back(std::move(entry));
    FlushQueuedEvents();
}

void EventDispatcher::FlushQueuedEvents() {
    std::lock_guard guard(lock_);
    for (EventMessage& message : queuedEvents_) pendingEvents_.push_back(std::move(message));
    queuedEvents_.clear();
}

// Erasing waits until the walk is over, because removing an element would shift the later ones and
// make the index skip a handler.
void EventDispatcher::EraseRemoved() {
    if (!removedDuringDispatch_) return;
    removedDuringDispatch_ = false;
    for (auto it = listeners_.begin(); it != listeners_.end();) {
        std::erase_if(it->second, [](const Entry& e) { return e.removed; });
        if (it->second.empty() && !lateListeners_.contains(it->first))
            it = listeners_.erase(it);
        else
            ++it;
    }
}

bool EventDispatcher::HasListeners(const std::string& name) const {
    std::lock_guard guard(lock_);
    return listeners_.contains(name);
}

bool EventDispatcher::isDispatching() const {
    std::lock_guard guard(lock_);
    return dispatching_;
}

// nextId_ keeps counting, so a handle from before the reset cannot match a handler added later.
void EventDispatcher::Reset() {
    std::lock_guard guard(lock_);
    listeners_.clear();
    lateListeners_.clear();
    queuedEvents_.clear();
    pendingEvents_.clear();
    dispatching_ = false;
    removedDuringDispatch_ = false;
}
