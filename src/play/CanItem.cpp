/*
 * Steers the body from the FixedMove routine, which starts on enabling and works once per physics
 * step: it takes the first live target, refreshes moveForward and blends the velocity toward that
 * line. The routine ends when the body or the targets are gone, and only StartSteering sets it
 * going again.
 */
#include "play/CanItem.h"

#include <algorithm>

#include "core/NormaLevelManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

using eng::Vector3;

void CanItem::Awake() {
    body = GetComponent<eng::Rigidbody>();
    moveTargetList.clear();
    if (eng::GameObject* root = eng::GameObject::Find("MoveTargetRoot"))
        for (eng::Transform* child : root->transform().children()) moveTargetList.push_back(&child->gameObject());
}

void CanItem::RemapRefs(const eng::RefRemap& m) {
    body.Remap(m);
    for (auto& t : moveTargetList) t.Remap(m);
}

void CanItem::StartSteering() {
    // Stopping first keeps a second call from leaving two loops steering the same body.
    StopRoutine("FixedMove");
    StartRoutine(FixedMove(), "FixedMove");
}

void CanItem::StopSteering() { StopRoutine("FixedMove"); }

Vector3 CanItem::HeadingTo(Vector3 from, Vector3 to) {
    Vector3 d = to - from;
    return Vector3{d.x, 0, d.z}.Normalized();
}

Vector3 CanItem::PlanarTarget(Vector3 v, Vector3 forward) {
    Vector3 planar{v.x, 0, v.z};
    const float s = planar.Magnitude();
    // The sense of travel is kept: with forward (0, 0, 1), a velocity of (3, 2, -4) has planar
    // speed 5 and becomes (0, 2, -5).
    planar = Vector3::Dot(planar, forward) < 0 ? -(forward * s) : forward * s;
    planar.y = v.y;
    return planar;
}

Vector3 CanItem::SteerVelocity(Vector3 v, Vector3 forward) { return Vector3::Slerp(v, PlanarTarget(v, forward), 0.4f); }

eng::GameObject* CanItem::FirstTarget() {
    while (!moveTargetList.empty() && !moveTargetList.front()) moveTargetList.erase(moveTargetList.begin());
    return moveTargetList.empty() ? nullptr : moveTargetList.front().get();
}

eng::Routine CanItem::FixedMove() {
    co_await eng::Wait::FixedStep();
    for (;;) {
        eng::Rigidbody* rb = body.get();
        if (!rb) co_return;
        // A held body is waited out instead of ending the loop, so steering resumes by itself on
        // release.
        if (rb->isKinematic()) {
            co_await eng::Wait::FixedStep();
            continue;
        }
        eng::GameObject* target = FirstTarget();
        if (!target) {
            rb->set_drag(1);
            rb->set_angularDrag(1);
            co_return;
        }
        // Set before the velocity test, so a can at rest still has a heading to be launched along.
        moveForward = HeadingTo(rb->position(), target->transform().position());
        const Vector3 v = rb->velocity();
        if (!(v == Vector3::Zero())) {
            rb->set_drag(0);
            planarVelocity = PlanarTarget(v, moveForward);
            if (!NormaLevelManager::XLocked()) rb->set_velocity(Vector3::Slerp(v, planarVelocity, 0.4f));
        }
        co_await eng::Wait::FixedStep();
    }
}

void CanItem::ResetUpright() {
    // Read first, because set_rotation below replaces the angles it comes from.
    const float pitch = transform().eulerAngles().x;
    if (eng::Rigidbody* rb = body.get()) rb->set_angularVelocity(Vector3::Zero());
    eng::Quaternion q = eng::Quaternion::LookRotation(moveForward);
    q = q * eng::Quaternion::Euler(0, 0, -90);
    q = q * eng::Quaternion::Euler(0, pitch, 0);
    transform().set_rotation(q);
}
