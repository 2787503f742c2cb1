/*
 * Shifts its object every frame while isMove is set, either by loaded data or by the message
 * registered in Awake.
 */
#include "play/SimpleMove.h"

#include "engine/assets/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void SimpleMove::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    using namespace eng::jsonread;
    moveSpeed = Float(data, "moveSpeed", moveSpeed);
    isWorld = Bool(data, "isWorld", isWorld);
    dir = Vec3(data, "dir", dir);
    isMove = Bool(data, "isMove", isMove);
}

void SimpleMove::Awake() {
    eng::MessageTable::Add(this, "StartMove", [this] { StartMove(); });
}

void SimpleMove::Update() {
    if (!isMove) return;
    // The length of dir counts too: dir (0, 0, 2) at moveSpeed 3 covers 6 units a second.
    eng::Vector3 step = dir * (moveSpeed * eng::Time::deltaTime());
    if (!isWorld) step = transform().rotation() * step;
    transform().Translate(step);
}
