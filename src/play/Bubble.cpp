/*
 * Takes bodies in, carries them and lets them go. OnTriggerEnter holds a body, lists it in
 * targetList and tweens it to its seat; when the player's tween ends, StartMove begins the trip,
 * and the end of that trip calls ReleaseAll. TakePlayer and TakeCan are a second way in that only
 * seats the object: they add nothing to targetList, so the pinning routine and ReleaseAll do not
 * touch what they seat.
 */
#include "play/Bubble.h"

#include <algorithm>

#include "engine/assets/JsonRead.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "play/CameraControl.h"
#include "play/CarriedBody.h"
#include "play/Player.h"

using eng::Vector3;

namespace {
constexpr float kSeatTime = 0.2f;

eng::GameObject* Child(eng::Transform& t, const char* name) {
    eng::Transform* c = t.Find(name);
    return c ? &c->gameObject() : nullptr;
}

void SetCameraOffset(Vector3 offset) {
    if (CameraControl* cam = CameraControl::Instance()) cam->offset = offset;
}
}  // namespace

void Bubble::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    using namespace eng::jsonread;
    isMove = Bool(data, "isMove", isMove);
    moveSpeed = Float(data, "moveSpeed", moveSpeed);
    cameraOffset = Vec3(data, "cameraOffset", cameraOffset);
}

void Bubble::RemapRefs(const eng::RefRemap& m) {
    moveTarget.Remap(m);
    animator.Remap(m);
    canPosition.Remap(m);
    playerPosition.Remap(m);
    canParent.Remap(m);
    for (auto& b : targetList) b.Remap(m);
}

void Bubble::Awake() {
    moveTarget = Child(transform(), "MoveTarget");
    animator = gameObject().GetComponentInChildren<eng::Animator>();
    canPosition = Child(transform(), "CanPosition");
    playerPosition = Child(transform(), "PlayerPosition");
    // The target is kept as a world position because MoveTarget is a child and travels along with
    // the bubble.
    targetPosition = moveTarget ? moveTarget->transform().position() : transform().position();
    // A distance of 30 at speed 10 takes 3 seconds; a speed of 0 or less gives 0 and avoids the
    // division.
    travelTime = moveSpeed > 0 ? Vector3::Distance(transform().position(), targetPosition) / moveSpeed : 0;
}

eng::Transform& Bubble::Seat(const eng::Ref<eng::GameObject>& seat) {
    return seat ? seat->transform() : transform();
}

bool Bubble::Carries(eng::Rigidbody* body) const {
    return std::find(targetList.begin(), targetList.end(), eng::Ref<eng::Rigidbody>(body)) != targetList.end();
}

void Bubble::PlayEnter() {
    if (animator) animator->Play("Enter", 0);
}

// Puts the player on the seat at once, with no tween, and does not start the trip.
void Bubble::TakePlayer(eng::GameObject& player) {
    player.transform().SetParent(&Seat(playerPosition), true);
    player.transform().set_localPosition({});
}

void Bubble::TakeCan(eng::GameObject& can) {
    // Read before SetParent, after which the parent would be the seat.
    canParent = can.transform().parent() ? &can.transform().parent()->gameObject() : nullptr;
    can.transform().SetParent(&Seat(canPosition), true);
    can.transform().set_localRotation(eng::Quaternion::Identity());
    can.transform().set_localPosition({});
    hasCan = true;  // handed in by a pipe, not through the trigger
}

void Bubble::OnTriggerEnter(eng::Collider& other) {
    PlayEnter();
    eng::Rigidbody* body = other.attachedRigidbody();
    const eng::GameObject& entering = other.gameObject();
    const bool isPlayer = entering.CompareTag("Player");
    // Carries keeps a body from being listed twice when it enters again or through a second
    // collider.
    if (!body || Carries(body) || !(isPlayer || entering.CompareTag("CokeCan"))) return;
    eng::GameObject& carried = body->gameObject();
    // The callback keeps Refs and checks them when the tween ends, since the bubble or the player
    // may be gone by then.
    eng::Ref<Bubble> self(this);
    if (isPlayer) {
        carried.transform().SetParent(&Seat(playerPosition), true);
        eng::Ref<Player> player(carried.GetComponentInParent<Player>());
        // The player loses control only once seated, after 0.2 seconds, and that moment also
        // starts the trip. A can alone never starts it.
        eng::Tweens::LocalMove(carried.transform(), {}, kSeatTime).OnComplete([self, player] {
            if (Player* p = player.get()) {
                p->HasControl = false;
                p->AnimatorReset();
            }
            if (Bubble* b = self.get()) b->StartMove();
        });
    } else {
        canParent = carried.transform().parent() ? &carried.transform().parent()->gameObject() : nullptr;
        carried.transform().SetParent(&Seat(canPosition), true);
        eng::Tweens::LocalMove(carried.transform(), {}, kSeatTime);
        eng::Tweens::LocalRotate(carried.transform(), Vector3{}, kSeatTime);
        hasCan = true;
        CarriedBody::Discrete(*body);
    }
    CarriedBody::Hold(*body);
    // Listing the body hands it to SetTargetPosition for the trip and to ReleaseAll for the end.
    targetList.push_back(body);
}

void Bubble::StartMove() {
    // The bubble's collider goes off first, so it takes in nothing more on the way.
    if (eng::Collider* own = GetComponent<eng::Collider>()) own->set_enabled(false);
    if (OnMove) OnMove();
    // Started before the isMove check, so the bodies stay on their seats also when something else
    // moves the bubble.
    StartRoutine(SetTargetPosition(), "SetTargetPosition");
    if (!isMove) return;
    SetCameraOffset(cameraOffset);
    // Linear easing keeps the speed at moveSpeed for the whole way, as travelTime was worked out
    // from it.
    eng::Ref<Bubble> self(this);
    eng::Tweens::Move(transform(), targetPosition, travelTime).SetEase(eng::Ease::Linear).OnComplete([self] {
        if (Bubble* b = self.get()) b->ReleaseAll();
    });
}

// Sets each listed body back to its seat's origin every frame. The loop has no end of its own;
// ReleaseAll stops it by the name given in StartMove, so the two strings must match.
eng::Routine Bubble::SetTargetPosition() {
    for (;;) {
        for (const auto& b : targetList)
            if (eng::Rigidbody* body = b.get()) body->transform().set_localPosition({});
        co_await eng::Wait::NextFrame();
    }
}

void Bubble::ReleaseAll() {
    for (const auto& ref : targetList) {
        eng::Rigidbody* body = ref.get();
        // A body destroyed on the way leaves an empty Ref in the list.
        if (!body) continue;
        eng::GameObject& go = body->gameObject();
        if (go.CompareTag("Player")) {
            // The player goes to the scene root, while the can returns to the parent noted when it
            // was taken in, or to the root if it had none.
            go.transform().SetParent(nullptr, true);
            if (Player* p = go.GetComponentInParent<Player>()) p->HasControl = true;
        } else if (go.CompareTag("CokeCan")) {
            go.transform().SetParent(canParent ? &canParent->transform() : nullptr, true);
            CarriedBody::Continuous(*body);
        }
        // Physics takes over only after the body has left the bubble's hierarchy.
        body->set_isKinematic(false);
        go.SetActive(true);
    }
    targetList.clear();
    // Undoes the offset that StartMove gave the camera.
    SetCameraOffset({});
    PlayEnter();
    StopRoutine("SetTargetPosition");
}
