#pragma once
// A scatter tool: setting DoIt places Amount copies of Template at random
// points of a disk of Radius around this object, all in one frame.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class SpawnInCircle : public eng::Component {
public:
    eng::Ref<eng::GameObject> Template;
    float Radius = 1000;
    float Amount = 10000;
    bool DoIt = false;

    void Update() override;
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
};
