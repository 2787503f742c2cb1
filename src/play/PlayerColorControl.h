#pragma once
// The colour of the player's hair, shared by every copy of the model (the hub's
// showcase and the level's player): one colour, three presets. The colour itself
// is the saved one of the game data, so what the player sees is what gets saved.
#include <array>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

class PlayerColorControl : public eng::Component {
public:
    static inline const std::array<eng::Color, 3> defaultColor{{
        {216.0f / 255, 45.0f / 255, 58.0f / 255, 1},
        {235.0f / 255, 205.0f / 255, 48.0f / 255, 1},
        {54.0f / 255, 163.0f / 255, 1, 1},
    }};

    void Awake() override { ApplyColor(); }

    static eng::Color color();
    // Shows color() on every model that carries this component.
    static void ApplyColor();
    static void SetColor(eng::Color c);
};
