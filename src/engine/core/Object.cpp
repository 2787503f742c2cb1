#include "engine/core/Object.h"

#include <vector>

namespace eng {
namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty
    std::vector<uint32_t> free;
    size_t live = 0;
};

Registry& registry() {
    static Registry r;
    return r;
}

ObjectId Register(Object* o) {
    Registry& r = registry();
    uint32_t index;
    if (!r.free.empty()) {
        index = r.free.back();
        r.free.pop_back();
    } else {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back({});
    }
    r.slots[index].object = o;
    ++r.live;
    return {index, r.slots[index].generation};
}
}  // namespace

Object::Object() : id_(Register(this)) {}

Object::Object(const Object& other) : id_(Register(this)), name_(other.name_) {}

Object::~Object() { Unregister(); }

void Object::Unregister() {
    if (id_.IsNone()) return;
    Registry& r = registry();
    Slot& s = r.slots[id_.index];
    if (s.object == this && s.generation == id_.generation) {
        s.object = nullptr;
        ++s.generation;
        r.free.push_back(id_.index);
        --r.live;
    }
    id_ = {};
}

Object* Object::Resolve(ObjectId id) {
    const Registry& r = registry();
    if (id.index == 0 || id.index >= r.slots.size()) return nullptr;
    const Slot& s = r.slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}

size_t Object::LiveCount() { return registry().live; }

}  // namespace eng
