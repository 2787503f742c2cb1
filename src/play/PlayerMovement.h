#pragma once
// A tank-style test mover for a physics body, steered by the two standard
// input axes. It has nothing to do with the level's player character.
#include <string>

#include "engine/core/Component.h"

namespace eng {
class Rigidbody;
}

namespace Complete {

class PlayerMovement : public eng::Component {
public:
    float m_Speed = 12;
    float m_TurnSpeed = 180;
    std::string m_MovementAxisName;
    std::string m_TurnAxisName;
    eng::Ref<eng::Rigidbody> body;
    float m_MovementInputValue = 0;
    float m_TurnInputValue = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
    void RemapRefs(const eng::RefRemap& m) override { body.Remap(m); }
};

}  // namespace Complete
