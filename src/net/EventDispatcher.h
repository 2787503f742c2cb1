#pragma once
// The bus of named online-service events. Nothing is delivered when it is
// raised: events wait until the next ProcessEvents, which the server connection
// calls once per frame. While handlers run, new events and new handlers are held
// back and take effect one step later, and a removed handler gets nothing more
// (it leaves the list once the step is over).
//
//   auto h = EventDispatcher::Instance().AddEventListener("OnLoginSuccess", [](const EventMessage& m) {...});
//   EventDispatcher::Instance().RemoveEventListener("OnLoginSuccess", h);
//
// Every operation takes one re-entrant lock, so a handler may call any of them.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

struct EventMessage {
    std::string eventName;
    std::any data;  // empty: none
};

using EventHandler = std::function<void(const EventMessage&)>;

// Names one added handler; a stale or empty handle removes nothing.
struct ListenerHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class EventDispatcher {
public:
    static EventDispatcher& Instance();

    // Makes an (empty) entry for the name at once; the handler itself joins at
    // once, or after the next step that finds nothing pending when added during dispatch.
    ListenerHandle AddEventListener(const std::string& name, EventHandler handler);
    // Removes the handler; an emptied list removes the name, so later raises are dropped.
    void RemoveEventListener(const std::string& name, ListenerHandle handle);
    // Dropped when nobody is registered for the name. During dispatch the event is
    // queued ("Cannot dispatch event this moment!") and delivered two steps later.
    void DispatchEvent(const std::string& name, std::any data = {});
    // Like DispatchEvent, but outside dispatch it first moves the queued events to pending.
    void DispatchMessage(EventMessage message);
    // Delivers the pending events; when there are none, lets the held-back handlers
    // join and moves the queued events to pending.
    void ProcessEvents();
    void FlushQueuedEvents();

    bool HasListeners(const std::string& name) const;
    bool isDispatching() const;
    // Forgets every handler and event (for tests).
    void Reset();

private:
    struct Entry {
        uint64_t id = 0;
        EventHandler handler;
        bool removed = false;  // removed during dispatch; erased after it
    };
    void EraseRemoved();

    mutable std::recursive_mutex lock_;
    std::map<std::string, std::vector<Entry>> listeners_;
    std::map<std::string, std::vector<Entry>> lateListeners_;
    std::vector<EventMessage> queuedEvents_;
    std::vector<EventMessage> pendingEvents_;
    bool dispatching_ = false;
    bool removedDuringDispatch_ = false;
    uint64_t nextId_ = 1;
};
