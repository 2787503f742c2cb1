#pragma once
// A developer probe: each frame it logs "1" when anything of the physics layer
// "CokeCan" lies inside a box of half size (2, 1, 1) at its own place and turn,
// else "0"; when the game ends it logs "Quit".
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

class Test : public eng::Component {
public:
    float timeScale = 1;
    static constexpr eng::Vector3 kHalfExtents{2, 1, 1};

    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
    void Update() override;
    void OnApplicationQuit() override;
};
