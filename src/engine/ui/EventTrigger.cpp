/*
 * Keeps a list of entries by event kind and calls the matching ones, in the order they were added,
 * when a pointer event arrives.
 */
#include "engine/ui/EventTrigger.h"

#include <algorithm>

namespace eng {

// The returned reference outlives growth of the list, since each entry has its own allocation, but
// ends when the entry is removed.
EventTrigger::Entry& EventTrigger::Add(PointerEventKind kind, std::function<void(PointerEvent&)> fn) {
    auto e = std::make_shared<Entry>(Entry{kind, {}});
    e->callback.AddListener(std::move(fn));
    entries_.push_back(e);
    return *e;
}

void EventTrigger::Remove(PointerEventKind kind) {
    std::erase_if(entries_, [kind](const auto& e) { return e->kind == kind; });
}

EventTrigger::Entry& EventTrigger::Set(PointerEventKind kind, std::function<void(PointerEvent&)> fn) {
    Remove(kind);
    return Add(kind, std::move(fn));
}

size_t EventTrigger::Count(PointerEventKind kind) const {
    return std::count_if(entries_.begin(), entries_.end(), [kind](const auto& e) { return e->kind == kind; });
}

void EventTrigger::OnPointer(PointerEvent& e) {
    // Callbacks may replace entries while they run; the entries of this event stay alive.
    std::vector<std::shared_ptr<Entry>> due;
    for (const auto& entry : entries_)
        if (entry->kind == e.kind) due.push_back(entry);
    // An entry removed by an earlier callback still runs for this event; one added by a callback
    // waits for the next.
    for (const auto& entry : due) entry->callback.Invoke(e);
}

}  // namespace eng
