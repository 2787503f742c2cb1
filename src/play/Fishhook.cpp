/*
 * On touching the can, takes it out of play and starts two motions: ReelIn draws it to the hook's
 * seat in local space, and a tween lifts the hook with the can as its child. The end of the tween
 * reports the miss and destroys the can.
 */
#include "play/Fishhook.h"

#include <algorithm>

#include "core/GameControl.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "play/CanItem.h"
#include "play/CarriedBody.h"

void Fishhook::OnTriggerEnter(eng::Collider& other) {
    if (hasCaught || !other.gameObject().CompareTag("CokeCan")) return;
    eng::GameObject& can = other.gameObject();
    can.set_tag("Untagged");
    if (eng::Rigidbody* body = other.attachedRigidbody()) CarriedBody::Hold(*body);
    other.set_enabled(false);
    if (CanItem* item = can.GetComponentInChildren<CanItem>()) item->StopSteering();
    GameControl::curCanObject = nullptr;
    can.set_layer(eng::Layers::NameToLayer("Default"));

    if (eng::Collider* own = GetComponent<eng::Collider>()) own->set_enabled(false);
    // The routine and the tween each hold a Ref, so both cope with a can destroyed early.
    eng::Ref<eng::GameObject> caught(&can);
    StartRoutine(ReelIn(caught), "ReelIn");
    eng::Transform& t = transform();
    eng::Tweens::LocalMoveY(t, t.localPosition().y + kRise, kRiseTime)
        .SetEase(eng::Ease::InQuad)
        .SetDelay(kRiseDelay)
        .OnComplete([caught] {
            if (GameControl* gc = GameControl::Instance()) gc->OnCanMissed();
            if (caught) eng::GameObject::Destroy(caught.get());
        });
    hasCaught = true;
}

eng::Routine Fishhook::ReelIn(eng::Ref<eng::GameObject> can) {
    if (!can) co_return;
    eng::Transform* seat = transform().Find("CanPosition");
    can->transform().SetParent(seat ? seat : &transform(), true);
    // Taken after the reparenting, so it is the offset from the seat.
    const eng::Vector3 start = can->transform().localPosition();
    float t = 0;
    while (can && !(can->transform().localPosition() == eng::Vector3::Zero())) {
        co_await eng::Wait::FixedStep();
        if (!can) co_return;
        // With a fixed step of 0.02 s, t grows by 0.2 and the can is seated after about five
        // steps, roughly when kRiseDelay ends. The clamp makes the last step land on zero, which
        // ends the loop.
        t += eng::Time::fixedDeltaTime() * 10;
        can->transform().set_localPosition(eng::Vector3::Lerp(start, {}, std::clamp(t, 0.0f, 1.0f)));
    }
}
