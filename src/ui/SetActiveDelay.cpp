/*
 * Registers its two handlers in the message table at wake, so the message lists read in Load can
 * reach them by name as well as direct callers.
 */
#include "ui/SetActiveDelay.h"

#include "engine/assets/LoadContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void SetActiveDelay::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    OnEnableAction = eng::MessageEvent::Read(data, "OnEnableAction", "SetActiveDelay");
    OnDisableAction = eng::MessageEvent::Read(data, "OnDisableAction", "SetActiveDelay");
    ctx.BindObject(data, "target", target);
}

void SetActiveDelay::Awake() {
    eng::MessageTable::Add(this, "SetEnable", [this] { SetEnable(); });
    eng::MessageTable::Add(this, "SetDisable", [this] { SetDisable(); });
}

// Switches the target at the moment of the call, with no wait here. A target that is unset or gone
// is logged and otherwise ignored, as in SetDisable.
void SetActiveDelay::SetEnable() {
    if (eng::GameObject* go = target.get()) {
        go->SetActive(true);
    } else {
        eng::Log::Error("SetActiveDelay target is null");
    }
}

void SetActiveDelay::SetDisable() {
    if (eng::GameObject* go = target.get()) {
        go->SetActive(false);
    } else {
        eng::Log::Error("SetActiveDelay target is null");
    }
}
