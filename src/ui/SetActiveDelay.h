#pragma once
// Raises OnEnableAction when its object is enabled and OnDisableAction when it
// is disabled; SetEnable and SetDisable (also reachable as messages, for those
// events and for animation events) show and hide the target.
#include "engine/core/Component.h"
#include "engine/core/MessageEvent.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

class SetActiveDelay : public eng::Component {
public:
    eng::MessageEvent OnEnableAction;
    eng::MessageEvent OnDisableAction;
    eng::Ref<eng::GameObject> target;

    void SetEnable();
    void SetDisable();

    void Awake() override;
    void OnEnable() override { OnEnableAction.Raise(); }
    void OnDisable() override { OnDisableAction.Raise(); }
    // Fields: OnEnableAction, OnDisableAction (message lists), target (object path).
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
    void RemapRefs(const eng::RefRemap& remap) override { target.Remap(remap); }
};
