/*
 * Samples two input axes on every frame and applies them to a physics body on the fixed step.
 * Update stores the axis values in fields and FixedUpdate reads the latest ones, so several fixed
 * steps may reuse one sample. The body is looked up once in Awake, and each later use copes with
 * its absence.
 */
#include "play/PlayerMovement.h"

#include "engine/assets/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"

namespace Complete {

void PlayerMovement::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    m_Speed = eng::jsonread::Float(data, "m_Speed", m_Speed);
    m_TurnSpeed = eng::jsonread::Float(data, "m_TurnSpeed", m_TurnSpeed);
}

void PlayerMovement::Awake() { body = GetComponent<eng::Rigidbody>(); }

void PlayerMovement::OnEnable() {
    if (body) body->set_isKinematic(false);
    m_MovementInputValue = 0;
    m_TurnInputValue = 0;
}

void PlayerMovement::OnDisable() {
    // Kinematic while disabled, so forces and collisions cannot push the body around; OnEnable
    // undoes it.
    if (body) body->set_isKinematic(true);
}

void PlayerMovement::Start() {
    m_MovementAxisName = "Vertical";
    m_TurnAxisName = "Horizontal";
}

void PlayerMovement::Update() {
    m_MovementInputValue = eng::Input::GetAxis(m_MovementAxisName);
    m_TurnInputValue = eng::Input::GetAxis(m_TurnAxisName);
}

void PlayerMovement::FixedUpdate() {
    eng::Rigidbody* b = body.get();
    if (!b) return;
    const float dt = eng::Time::deltaTime();
    const eng::Vector3 forward = b->rotation() * eng::Vector3::Forward();
    // With full input, speed 12 and a step of 0.02 this moves the body 0.24 units along its own
    // forward direction.
    b->MovePosition(b->position() + forward * (m_MovementInputValue * m_Speed * dt));
    const eng::Quaternion turn = eng::Quaternion::Euler(0, m_TurnInputValue * m_TurnSpeed * dt, 0);
    b->MoveRotation(b->rotation() * turn);
}

}  // namespace Complete
