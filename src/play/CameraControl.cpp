/*
 * Eases the camera towards one of two points after the frame's updates: the follow point plus
 * offset while the level is being played, the overview point otherwise. SetPoints supplies both,
 * and until a follow point is set the camera does not move. Other code steers the view through
 * offset, as Bubble does during its trip.
 */
#include "play/CameraControl.h"

#include "core/GameControl.h"
#include "engine/assets/JsonRead.h"
#include "engine/core/Time.h"
#include "play/Player.h"

void CameraControl::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    moveSpeed = eng::jsonread::Float(data, "moveSpeed", moveSpeed);
    offset = eng::jsonread::Vec3(data, "offset", offset);
    isMove = eng::jsonread::Bool(data, "isMove", isMove);
}

void CameraControl::Awake() {
    SetInstance(this);
    camera_ = GetComponent<eng::Camera>();
}

void CameraControl::SetPoints(eng::GameObject* follow, eng::GameObject* overview) {
    cameraPosition = follow;
    origCameraPosition = overview;
    // Jumps straight to the overview, so a new pair of points does not begin with a long glide.
    if (overview)
        transform().SetPositionAndRotation(overview->transform().position(), overview->transform().rotation());
}

void CameraControl::LateUpdate() {
    Player* player = GameControl::curPlayer.get();
    // Set before the checks below, so the focus follows the current player even while the camera
    // stands still.
    if (camera_) camera_->focus = player ? &player->gameObject() : nullptr;
    if (!isMove || !cameraPosition || !player || !player->CanMove) return;
    const GameControl* gc = GameControl::Instance();
    const bool running = player->IsLevelRunning && gc && gc->gameStatue == GameState::Playing;
    eng::GameObject* goal = running ? cameraPosition.get() : origCameraPosition.get();
    if (!goal) return;
    const eng::Vector3 goalPosition = goal->transform().position() + (running ? offset : eng::Vector3{});
    const eng::Quaternion goalRotation = goal->transform().rotation();
    const float t = moveSpeed * eng::Time::deltaTime();
    eng::Transform& cam = transform();
    // With moveSpeed 5 a frame of 0.02 seconds covers a tenth of the remaining way. A frame of
    // 0.25 seconds gives 1.25, so the camera lands on the goal instead of passing it.
    if (t >= 1) {
        cam.SetPositionAndRotation(goalPosition, goalRotation);
        return;
    }
    cam.SetPositionAndRotation(eng::Vector3::Lerp(cam.position(), goalPosition, t),
                               eng::Quaternion::Slerp(cam.rotation(), goalRotation, t));
}
