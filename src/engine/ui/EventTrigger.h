#pragma once
// Pointer callbacks on any interface object (not only on widgets): entries of a
// kind (press, release, click), each with its listeners. The object takes those
// pointer events whether or not it has entries for them. Entries are set at run
// time; a copied object starts with none.
#include <memory>
#include <vector>

#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class EventTrigger : public UiBehaviour, public PointerHandler {
public:
    struct Entry {
        PointerEventKind kind;
        UiEvent<PointerEvent&> callback;
    };

    EventTrigger() = default;
    EventTrigger(const EventTrigger& other) : UiBehaviour(other), PointerHandler(other) {}

    // Appends an entry of that kind with fn as its listener.
    Entry& Add(PointerEventKind kind, std::function<void(PointerEvent&)> fn);
    // Removes every entry of that kind.
    void Remove(PointerEventKind kind);
    // Makes fn the only callback of that kind.
    Entry& Set(PointerEventKind kind, std::function<void(PointerEvent&)> fn);
    size_t Count(PointerEventKind kind) const;

    bool HandlesPointer(PointerEventKind kind) const override { return kind != PointerEventKind::Drag; }
    void OnPointer(PointerEvent& e) override;

private:
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace eng
