#pragma once
// A patch of grass: the can rolling in loses part of its horizontal speed,
// once per entry. The player is not slowed.
#include "engine/core/Component.h"

class GrassGroup : public eng::Component {
public:
    float velocitySlow = 0.5f;

    void OnTriggerEnter(eng::Collider& other) override;
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
};
