#pragma once
// Turns an item's preview model slowly about its upright axis, in real time,
// so it keeps turning while the game is paused.
#include "engine/core/Component.h"

class ShowItem : public eng::Component {
public:
    float degreesPerSecond = 40;

    void Update() override;
    // Field: degreesPerSecond.
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
};
