#include "engine/core/MessageEvent.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

MessageEvent MessageEvent::Read(const nlohmann::json& data, const char* key, const std::string& owner) {
    MessageEvent event;
    auto it = data.find(key);
    if (it == data.end()) return event;
    if (!it->is_array()) {
        Log::Warning(owner + ": " + key + " is not a list");
        return event;
    }
    for (const auto& m : *it) {
        if (!m.is_object() || !m.value("target", nlohmann::json()).is_string() ||
            !m.value("message", nlohmann::json()).is_string()) {
            Log::Warning(owner + ": an entry of " + key + " needs a target and a message");
            continue;
        }
        event.Add({m["target"].get<std::string>(), m["message"].get<std::string>()});
    }
    return event;
}

void MessageEvent::Raise() const {
    // Copies: a handler may change the event it was raised from.
    const std::vector<Message> messages = messages_;
    const std::vector<std::function<void()>> listeners = listeners_;
    for (const Message& m : messages) {
        if (GameObject* target = GameObject::Find(m.target))
            target->SendMessage(m.message);
        else
            Log::Warning(m.target + " is null");
    }
    for (const auto& fn : listeners)
        if (fn) fn();
}

}  // namespace eng
