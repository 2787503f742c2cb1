#pragma once
// A list of listeners that a widget calls when something happens to it
// (a click, a new value, the end of an edit). Listeners are added at run time;
// a copied widget starts with none, so a copy never calls into its original's owners.
// Listeners may add or remove listeners while they run; the change applies to the
// next call. A listener that throws is logged and the others still run.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = uint64_t;

    UiEvent() = default;
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    ListenerId AddListener(Listener fn) {
        if (!fn) return 0;
        Listeners next = listeners_ ? *listeners_ : std::vector<Entry>{};
        next.push_back({++lastId_, std::move(fn)});
        listeners_ = std::make_shared<const std::vector<Entry>>(std::move(next));
        return lastId_;
    }
    void RemoveListener(ListenerId id) {
        if (!listeners_) return;
        Listeners next;
        for (const Entry& e : *listeners_)
            if (e.id != id) next.push_back(e);
        listeners_ = std::make_shared<const std::vector<Entry>>(std::move(next));
    }
    void RemoveAllListeners() { listeners_.reset(); }
    size_t listenerCount() const { return listeners_ ? listeners_->size() : 0; }

    void Invoke(Args... args) const {
        auto snapshot = listeners_;  // the listeners as they were when the call began
        if (!snapshot) return;
        for (const Entry& e : *snapshot) {
            try {
                e.fn(args...);
            } catch (const std::exception& ex) {
                Log::Error(std::string("an interface listener failed: ") + ex.what());
            } catch (...) {
                Log::Error("an interface listener failed");
            }
        }
    }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
    };
    using Listeners = std::vector<Entry>;
    std::shared_ptr<const std::vector<Entry>> listeners_;
    ListenerId lastId_ = 0;
};

}  // namespace eng
