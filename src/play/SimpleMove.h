#pragma once
// An object that travels in a straight line once a scene starts it.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

class SimpleMove : public eng::Component {
public:
    float moveSpeed = 0;
    bool isWorld = false;
    eng::Vector3 dir;
    bool isMove = false;

    // Scenes start it by the message "StartMove".
    void Awake() override;
    void Update() override;
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
    void StartMove() { isMove = true; }
};
