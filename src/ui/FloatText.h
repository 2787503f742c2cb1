#pragma once
// A text crossing the screen from right to left: it starts just off the right
// edge, 50 above where it was placed, moves left by moveSpeed a second (game
// time) and is destroyed once it is a screen width past the left.
#include "engine/core/Component.h"

class FloatText : public eng::Component {
public:
    float moveSpeed = 150;

    void Start() override;
    void Update() override;
    // Field: moveSpeed.
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
};
