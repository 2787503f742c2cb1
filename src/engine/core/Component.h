#pragma once
// Behaviour attached to a GameObject. The world calls the lifecycle in this order:
// Awake (first time the object is active), OnEnable, Start (before the first
// FixedUpdate or Update), FixedUpdate / Update / LateUpdate, OnDisable, OnDestroy.
// OnEnable and OnDisable run synchronously inside SetActive and set_enabled.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {

class GameObject;
class Transform;
class Collider;
struct Collision;
class LoadContext;
enum class TimeKind { Scaled, Real };

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool on);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const { return activeAndEnabled_; }

    template <class T> T* GetComponent() const;

    // --- lifecycle, overridden as needed ---
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Once when the application ends (its world goes), on components that are active and enabled then.
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}

    // Reads authored fields from asset data. Object references resolve through ctx.
    virtual void Load(const nlohmann::json& data, LoadContext& ctx);
    // After cloning, point references into the copied hierarchy.
    virtual void RemapRefs(const RefRemap&) {}

    // --- routines: owned by this component, stopped when it is disabled or destroyed ---
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    void StopRoutine(std::string_view name);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;

    // --- named delayed calls, which run while the component lives ---
    void Invoke(std::string name, float delay, std::function<void()> fn, TimeKind kind = TimeKind::Scaled);
    void InvokeRepeating(std::string name, float delay, float interval, std::function<void()> fn,
                         TimeKind kind = TimeKind::Scaled);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // Type name as registered for asset data; empty when not registered.
    const std::string& typeName() const { return typeName_; }

private:
    friend class GameObject;
    friend class World;
    friend class ComponentRegistry;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    GameObject* owner_ = nullptr;
    Cloner cloner_ = nullptr;
    std::string typeName_;
    bool enabled_ = true;
    bool activeAndEnabled_ = false;
    bool awakened_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    // Which per-frame callbacks the type overrides, so the world calls only those.
    uint8_t callbacks_ = 0;
    int32_t listSlot_[3] = {-1, -1, -1};
};

namespace detail {
enum CallbackBits : uint8_t { kFixed = 1, kUpdate = 2, kLate = 4 };

template <class T>
constexpr uint8_t CallbacksOf() {
    uint8_t bits = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) bits |= kFixed;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) bits |= kUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) bits |= kLate;
    return bits;
}

template <class T>
std::unique_ptr<Component> CloneAs(const Component& c) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(static_cast<const T&>(c));
    } else {
        return nullptr;
    }
}
}  // namespace detail

}  // namespace eng
