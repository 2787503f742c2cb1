#pragma once
// The level camera. Each frame it eases toward a point riding on the player
// while the level runs, and back to the player's overview point when it does
// not. The player hands it both points when it starts; a bubble shifts the
// followed point with offset; the whale scene switches following off. Its camera
// keeps the current player in sight: what stands in between is drawn see-through.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"

class CameraControl : public eng::Component, public eng::SceneSingleton<CameraControl> {
public:
    eng::Ref<eng::GameObject> cameraPosition;      // followed while the level runs
    eng::Ref<eng::GameObject> origCameraPosition;  // returned to otherwise
    float moveSpeed = 5;
    eng::Vector3 offset;
    bool isMove = true;

    void Awake() override;
    void LateUpdate() override;
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;

    // Takes both points and puts the camera on the overview point at once.
    void SetPoints(eng::GameObject* follow, eng::GameObject* overview);

private:
    eng::Ref<eng::Camera> camera_;
};
