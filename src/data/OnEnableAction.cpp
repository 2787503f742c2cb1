#include "data/OnEnableAction.h"

void OnEnableAction::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    eng::Component::Load(data, ctx);
    OnEnableEvent = Event::Read(data, "OnEnableEvent", "OnEnableAction");
    OnDisableEvent = Event::Read(data, "OnDisableEvent", "OnEnableAction");
}
