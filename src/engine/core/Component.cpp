#include "engine/core/Component.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {

Component::Component(const Component& other)
    : Object(other),
      cloner_(other.cloner_),
      typeName_(other.typeName_),
      enabled_(other.enabled_),
      callbacks_(other.callbacks_) {}

Component::~Component() { MessageTable::Remove(this); }

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::CompareTag(std::string_view t) const { return owner_->CompareTag(t); }

void Component::set_enabled(bool on) {
    if (owner_) {
        World::Current().SetEnabled(*this, on);
    } else {
        enabled_ = on;
    }
}

void Component::Load(const nlohmann::json& data, LoadContext&) {
    if (data.contains("enabled") && data["enabled"].is_boolean()) enabled_ = data["enabled"].get<bool>();
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
    return World::Current().StartRoutine(this, std::move(routine), std::move(name));
}
void Component::StopRoutine(std::string_view name) { World::Current().StopRoutines(this, name); }
void Component::StopRoutine(RoutineHandle handle) { World::Current().StopRoutine(handle); }
void Component::StopAllRoutines() { World::Current().StopRoutines(this, std::nullopt); }
bool Component::IsRoutineRunning(std::string_view name) const {
    return World::Current().IsRoutineRunning(this, name);
}

void Component::Invoke(std::string name, float delay, std::function<void()> fn, TimeKind kind) {
    World::Current().Invoke(this, std::move(name), delay, -1, std::move(fn), kind);
}
void Component::InvokeRepeating(std::string name, float delay, float interval, std::function<void()> fn,
                                TimeKind kind) {
    World::Current().Invoke(this, std::move(name), delay, interval, std::move(fn), kind);
}
void Component::CancelInvoke(std::string_view name) { World::Current().CancelInvoke(this, name); }
void Component::CancelInvoke() { World::Current().CancelInvoke(this, std::nullopt); }
bool Component::IsInvoking(std::string_view name) const { return World::Current().IsInvoking(this, name); }

}  // namespace eng
