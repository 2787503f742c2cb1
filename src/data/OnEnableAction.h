#pragma once
// Raises an event when its object becomes enabled and another when it becomes
// disabled. Scenes set them as lists of {"target": object path, "message": name};
// code may set them directly.
#include "engine/core/Component.h"
#include "engine/core/MessageEvent.h"

class OnEnableAction : public eng::Component {
public:
    using Message = eng::MessageEvent::Message;
    using Event = eng::MessageEvent;

    Event OnEnableEvent;
    Event OnDisableEvent;

    void OnEnable() override { OnEnableEvent.Raise(); }
    void OnDisable() override { OnDisableEvent.Raise(); }
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
};
