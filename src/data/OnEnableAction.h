#pragma once
// Raises an event when its object becomes enabled and another when it becomes
// disabled. Scenes set them as lists of {"target": object path, "message": name};
// code may set them directly.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

class OnEnableAction : public eng::Component {
public:
    struct Message {
        std::string target;  // object name or path
        std::string message;
    };
    using Event = std::vector<Message>;

    Event OnEnableEvent;
    Event OnDisableEvent;

    void OnEnable() override { Raise(OnEnableEvent); }
    void OnDisable() override { Raise(OnDisableEvent); }
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;

private:
    static void Raise(const Event& event);
};
