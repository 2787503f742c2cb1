#pragma once
// A loose body (a ball, a crate) that the player shoves away on contact.
#include "engine/core/Component.h"

class Repulsion : public eng::Component {
public:
    float force = 300;

    void OnCollisionEnter(const eng::Collision& collision) override;
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
};
