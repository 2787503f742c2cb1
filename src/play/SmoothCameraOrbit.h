#pragma once
// An orbit camera for a free look around a target: drags turn it, the wheel (or
// middle button with Alt and Control) zooms, and left alone it starts turning by
// itself. Every rate assumes a step of 0.02 per frame, whatever the frame time.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

class SmoothCameraOrbit : public eng::Component {
public:
    static constexpr float kStep = 0.02f;

    eng::Ref<eng::GameObject> target;  // none: a "Cam Target" is made in front of the camera
    eng::Vector3 targetOffset;
    float distance = 5;
    float maxDistance = 20;
    float minDistance = 0.6f;
    float xSpeed = 200;
    float ySpeed = 200;
    int yMinLimit = -80;
    int yMaxLimit = 80;
    int zoomRate = 40;
    float zoomDampening = 5;
    float autoRotate = 1;  // idle seconds before turning by itself; 0 or less: never

    void OnEnable() override { Init(); }
    void LateUpdate() override;
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
    void RemapRefs(const eng::RefRemap& m) override { target.Remap(m); }

    float yaw() const { return xDeg_; }
    float pitch() const { return yDeg_; }
    float currentDistance() const { return currentDistance_; }
    float desiredDistance() const { return desiredDistance_; }
    float idleTime() const { return idleTime_; }
    float autoRotateSpeed() const { return autoSpeed_; }

    static float ClampAngle(float angle, float min, float max);

private:
    void Init();
    eng::Vector3 OrbitPosition() const;

    float xDeg_ = 0, yDeg_ = 0;
    float currentDistance_ = 5, desiredDistance_ = 5;
    eng::Quaternion currentRotation_, desiredRotation_, rotation_;
    eng::Vector3 position_;
    float idleTime_ = 0;
    float autoSpeed_ = 0;
};
