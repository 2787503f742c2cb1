/*
 * Start sets the starting point from the authored height, and Update drifts the object until it
 * destroys itself.
 */
#include "ui/FloatText.h"

#include "engine/assets/FieldRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"

void FloatText::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    eng::FieldRead(data, ctx, "FloatText").Float("moveSpeed", moveSpeed);
}

void FloatText::Start() {
    const float w = static_cast<float>(eng::Platform::display().width());
    eng::Vector3 p = transform().localPosition();
    // On a display 1080 wide the text starts at x = 540 + 200 = 740.
    transform().set_localPosition({w * 0.5f + 200, p.y + 50, 0});
}

void FloatText::Update() {
    eng::Vector3 p = transform().localPosition();
    p.x -= moveSpeed * eng::Time::deltaTime();
    transform().set_localPosition(p);
    // At 1080 wide and speed 150 the text travels from 740 to -1080, about 12 seconds.
    if (p.x < -static_cast<float>(eng::Platform::display().width()))
        eng::GameObject::Destroy(&gameObject());
}
