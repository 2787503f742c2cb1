/*
 * Reads message lists from scene data into the two events and delivers them. Loading checks every
 * entry, and raising an event looks its targets up by name at that moment, so a target only has to
 * exist by then. Bad entries and targets not found are logged and passed over, and the rest still
 * go out.
 */
#include "data/OnEnableAction.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

OnEnableAction::Event ReadEvent(const nlohmann::json& data, const char* key) {
    OnEnableAction::Event event;
    auto it = data.find(key);
    if (it == data.end()) return event;
    if (!it->is_array()) {
        eng::Log::Warning(std::string("OnEnableAction: ") + key + " is not a list");
        return event;
    }
    for (const auto& m : *it) {
        // The null default makes a missing key fail the same test as a value that is not text, so
        // the get calls below always find strings.
        if (!m.is_object() || !m.value("target", nlohmann::json()).is_string() ||
            !m.value("message", nlohmann::json()).is_string()) {
            eng::Log::Warning(std::string("OnEnableAction: an entry of ") + key + " needs a target and a message");
            continue;
        }
        event.push_back({m["target"].get<std::string>(), m["message"].get<std::string>()});
    }
    return event;
}

}  // namespace

void OnEnableAction::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    eng::Component::Load(data, ctx);
    OnEnableEvent = ReadEvent(data, "OnEnableEvent");
    OnDisableEvent = ReadEvent(data, "OnDisableEvent");
}

void OnEnableAction::Raise(const Event& event) {
    for (const Message& m : event) {
        if (eng::GameObject* target = eng::GameObject::Find(m.target)) target->SendMessage(m.message);
        else eng::Log::Warning("OnEnableAction: " + m.target + " is null");
    }
}
