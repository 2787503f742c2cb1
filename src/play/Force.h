#pragma once
// A push zone (wind, current): the player and the can inside are accelerated
// along the zone's forward axis each physics step.
#include "engine/core/Component.h"

class Force : public eng::Component {
public:
    float force = 10;

    void OnTriggerStay(eng::Collider& other) override;
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
};
