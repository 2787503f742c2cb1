#pragma once
// Identity for engine objects. Every GameObject and Component has a slot in one
// registry; a Ref holds (slot, generation), so a destroyed object reads as none
// instead of as a dangling pointer.
#include <cstdint>
#include <string>
#include <unordered_map>

namespace eng {

struct ObjectId {
    uint32_t index = 0;  // 0 is never a valid slot
    uint32_t generation = 0;
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr bool IsNone() const { return index == 0; }
};

class Object {
public:
    Object();
    Object(const Object& other);  // a copy is a new object with its own identity
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return id_; }
    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }

    // Resolves an id to a live object, or nullptr.
    static Object* Resolve(ObjectId id);
    static size_t LiveCount();

protected:
    // Called by the world when the object is torn down; from then on Refs read none.
    void Unregister();
    friend class World;

private:
    ObjectId id_;
    std::string name_;
};

// Maps objects of an original hierarchy to their copies, so cloned components can
// point into their own copy instead of into the original.
// Keyed by RemapKey(original id).
using RefRemap = std::unordered_map<uint64_t, ObjectId>;
constexpr uint64_t RemapKey(ObjectId id) { return (static_cast<uint64_t>(id.index) << 32) | id.generation; }

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : id_(p ? p->Id() : ObjectId{}) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : id_(o.Id()) {}

    T* get() const { return static_cast<T*>(Object::Resolve(id_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return id_ == o.id_; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }
    ObjectId Id() const { return id_; }
    void Reset() { id_ = {}; }
    // Points a cloned reference at the copy of its target, when there is one.
    void Remap(const RefRemap& m) {
        auto it = m.find(RemapKey(id_));
        if (it != m.end()) id_ = it->second;
    }

private:
    ObjectId id_;
};

}  // namespace eng
