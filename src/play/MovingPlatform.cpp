/*
 * Runs the platform from first contact to its stop. OnTriggerEnter sets the speeds and starts the
 * motion; FixedUpdate first tests the stop point, then picks a speed from the distance to the
 * player and moves. Subclasses supply the axis, the speeds and StopMove, which must clear isMoving
 * to end the motion.
 */
#include "play/MovingPlatform.h"

#include "core/GameControl.h"
#include "engine/assets/LoadContext.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "play/PlatformMotion.h"
#include "play/Player.h"

using eng::Vector3;

void MovingPlatform::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    ctx.BindObject(data, "stop", stop);
}

void MovingPlatform::RemapRefs(const eng::RefRemap& m) {
    body.Remap(m);
    stop.Remap(m);
}

void MovingPlatform::Awake() {
    body = GetComponent<eng::Rigidbody>();
    // Read once, so moving the marker later does not shift the stop point. Zero stands for no stop
    // point.
    stopPosition = stop ? stop->transform().position() : Vector3::Zero();
}

Vector3 MovingPlatform::Position() const { return body ? body->position() : transform().position(); }

void MovingPlatform::MoveTo(Vector3 p) {
    if (body) body->MovePosition(p);
    else transform().set_position(p);
}

void MovingPlatform::OnTriggerEnter(eng::Collider& other) {
    eng::Rigidbody* rb = other.attachedRigidbody();
    if (!rb || !rb->gameObject().CompareTag("Player")) return;
    Player* player = rb->gameObject().GetComponentInParent<Player>();
    if (!player) return;
    // Refreshed on every entry of the player, even after activation; the lines below run only for
    // the first.
    targetSpeed = EntrySpeed(*player);
    if (isActivated) return;
    isActivated = true;
    player->fishMoveSpeed = RideSpeed(*player);
    isMoving = true;
}

void MovingPlatform::FixedUpdate() {
    const Player* player = GameControl::curPlayer.get();
    if (!isActivated || !isMoving || !player || !player->CanMove) return;
    Vector3 pos = Position();
    // The watched coordinate must grow towards the stop for this test to work. A step may
    // overshoot: with the stop at 5 and the platform at 5.04, it is set back to 5 before stopping.
    if (!(stopPosition == Vector3::Zero()) && Along(pos) >= Along(stopPosition)) {
        pos = WithAlong(pos, Along(stopPosition));
        MoveTo(pos);
        StopMove();
    }
    const GameControl* gc = GameControl::Instance();
    const eng::GameObject* playerObject = GameControl::curPlayerObject.get();
    // isMoving is tested again because StopMove may just have cleared it; without this the
    // platform would still take one more step.
    if (!isMoving || !gc || gc->gameStatue != GameState::Playing || !playerObject) return;

    const float goal = PlatformMotion::Goal(Along(pos), Along(playerObject->transform().position()), WaitDistance(),
                                            targetSpeed, isWaiting);
    const float dt = eng::Time::deltaTime();
    currentSpeed = PlatformMotion::Approach(currentSpeed, goal, dt);
    // At speed 3 and a step of 0.02 seconds, this moves the platform by 0.06.
    MoveTo(pos + Direction() * (currentSpeed * dt));
}

void MovingPlatform::SetTag() {
    // Once untagged, the ground no longer sets off a MovePlatformStop zone.
    if (eng::Transform* ground = transform().Find("MoveGround")) ground->gameObject().set_tag("Untagged");
}
