/*
 * Eases a camera around a target in two stages. Input changes only the wanted yaw, pitch and
 * distance; the actual rotation and distance then close part of the gap each frame. LateUpdate
 * computes the position last, from both eased values, so the target stays in line with the view.
 * Init must run first, since it takes the starting angles and distances from the camera's pose.
 */
#include "play/SmoothCameraOrbit.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/JsonRead.h"
#include "engine/assets/LoadContext.h"
#include "engine/platform/Input.h"

using eng::Input;
using eng::Quaternion;
using eng::Vector2;
using eng::Vector3;

void SmoothCameraOrbit::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    using namespace eng::jsonread;
    ctx.BindObject(data, "target", target);
    targetOffset = Vec3(data, "targetOffset", targetOffset);
    distance = Float(data, "distance", distance);
    maxDistance = Float(data, "maxDistance", maxDistance);
    minDistance = Float(data, "minDistance", minDistance);
    xSpeed = Float(data, "xSpeed", xSpeed);
    ySpeed = Float(data, "ySpeed", ySpeed);
    yMinLimit = Int(data, "yMinLimit", yMinLimit);
    yMaxLimit = Int(data, "yMaxLimit", yMaxLimit);
    zoomRate = Int(data, "zoomRate", zoomRate);
    zoomDampening = Float(data, "zoomDampening", zoomDampening);
    autoRotate = Float(data, "autoRotate", autoRotate);
}

float SmoothCameraOrbit::ClampAngle(float angle, float min, float max) {
    // One full turn at most is removed before the limits apply: with limits of -80 and 80, 400
    // becomes 40, while 100 is kept and then clamped to 80.
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

void SmoothCameraOrbit::Init() {
    eng::Transform& t = transform();
    if (!target) {
        eng::GameObject* made = eng::GameObject::Create("Cam Target");
        made->transform().set_position(t.position() + t.forward() * distance);
        target = made;
    }
    // Current and wanted values start equal, so enabling the camera causes no easing from stale
    // values.
    currentDistance_ = desiredDistance_ = distance;
    rotation_ = currentRotation_ = desiredRotation_ = t.rotation();
    xDeg_ = Vector3::Angle(Vector3::Right(), t.right());
    yDeg_ = Vector3::Angle(Vector3::Up(), t.up());
    position_ = OrbitPosition();
}

Vector3 SmoothCameraOrbit::OrbitPosition() const {
    const Vector3 centre = target ? target->transform().position() : Vector3{};
    // Steps back from the target along the view direction. The offset is subtracted in world axes,
    // so a positive y lowers the camera.
    return centre - (rotation_ * Vector3::Forward() * currentDistance_ + targetOffset);
}

void SmoothCameraOrbit::LateUpdate() {
    eng::Transform& t = transform();
    // A drag: the first finger on a touch screen, else the pointer.
    Vector2 drag{Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y")};
    if (Input::touchCount() > 0) drag = Input::GetTouch(0).deltaPosition * 0.1f;
    const bool dragging = Input::GetMouseButton(0) || Input::touchCount() > 0;

    if (Input::GetMouseButton(2) && Input::GetKey(eng::KeyCode::LeftAlt) && Input::GetKey(eng::KeyCode::LeftControl)) {
        // Zoom scales with the distance: at 5 with zoomRate 40, a drag of 1 changes it by 5 *
        // -0.02 * 40 * 0.125 = -0.5. This branch leaves the rotation and the idle time alone.
        desiredDistance_ += std::fabs(desiredDistance_) * drag.y * -kStep * static_cast<float>(zoomRate) * 0.125f;
    } else if (dragging) {
        xDeg_ += drag.x * xSpeed * kStep;
        yDeg_ -= drag.y * ySpeed * kStep;
        yDeg_ = ClampAngle(yDeg_, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
        desiredRotation_ = Quaternion::Euler(yDeg_, xDeg_, 0);
        currentRotation_ = t.rotation();
        // With zoomDampening 5 this covers 5 * 0.02 = 0.1 of the remaining turn each frame.
        rotation_ = Quaternion::Slerp(currentRotation_, desiredRotation_, zoomDampening * kStep);
        t.set_rotation(rotation_);
        idleTime_ = 0;
        autoSpeed_ = 0;
    } else {
        idleTime_ += kStep;
        if (autoRotate > 0 && idleTime_ > autoRotate) {
            // The speed creeps up from 0, first by 0.02 * 0.005 = 0.0001, and stops at 1, where
            // xSpeed 200 gives 0.2 degrees a frame.
            autoSpeed_ = std::clamp(autoSpeed_ + (autoSpeed_ + kStep) * 0.005f, 0.0f, 1.0f);
            xDeg_ += autoSpeed_ * xSpeed * 0.001f;
        }
        yDeg_ = ClampAngle(yDeg_, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
        desiredRotation_ = Quaternion::Euler(yDeg_, xDeg_, 0);
        currentRotation_ = t.rotation();
        rotation_ = Quaternion::Slerp(currentRotation_, desiredRotation_, zoomDampening * kStep * 2);
        t.set_rotation(rotation_);
    }

    desiredDistance_ -= Input::GetAxis("Mouse ScrollWheel") * kStep * static_cast<float>(zoomRate) *
                        std::fabs(desiredDistance_);
    // Clamped before the easing, so the current distance is never drawn towards a value outside
    // the limits.
    desiredDistance_ = std::clamp(desiredDistance_, minDistance, maxDistance);
    currentDistance_ = eng::mathf::Lerp(currentDistance_, desiredDistance_, zoomDampening * kStep);

    position_ = OrbitPosition();
    t.set_position(position_);
}
