#pragma once
// A zone that raises an event wired in the level scene when the player, the
// can or either of them enters it (goal areas, scripted moments).
#include "engine/core/Component.h"
#include "engine/core/MessageEvent.h"

enum class TargetKind : int { PlayerAndCan = 0, Player = 1, Can = 2 };

class OnTargetEnter : public eng::Component {
public:
    TargetKind target = TargetKind::PlayerAndCan;
    eng::MessageEvent OnTargetEnterEvent;
    bool isSingle = true;  // fire once only
    bool hasFired = false;

    void OnTriggerEnter(eng::Collider& other) override;
    void Fire();
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
};
