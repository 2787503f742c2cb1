/*
 * Turns objects entering the goal into level results. OnTriggerEnter passes the collider's object
 * and its body's object to OnObjectEntered, which tests for player, can and whale in that order.
 * playerArrived and canArrived latch, so a repeated contact does nothing.
 */
#include "core/WinTrigger.h"

#include "core/GameControl.h"
#include "core/LevelEnd.h"
#include "core/LevelWhale.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "play/Player.h"

void WinTrigger::OnTriggerEnter(eng::Collider& other) {
    eng::Rigidbody* body = other.attachedRigidbody();
    OnObjectEntered(other.gameObject(), body ? &body->gameObject() : nullptr);
}

void WinTrigger::OnObjectEntered(const eng::GameObject& entered, const eng::GameObject* body) {
    // A target matches by the entering object or by its body's object, so a child collider of the
    // player counts too. An empty target matches nothing.
    auto is = [&](const eng::Ref<eng::GameObject>& target) {
        const eng::GameObject* t = target.get();
        return t && (&entered == t || body == t);
    };
    if (is(GameControl::curPlayerObject) && !playerArrived) {
        playerArrived = true;
        if (GameControl* gc = GameControl::Instance()) gc->OnGoalReached();
    } else if (is(GameControl::curCanObject) && !canArrived) {
        canArrived = true;
        if (Player* p = GameControl::curPlayer.get()) p->IsWin = true;
    } else if (body && body->CompareTag("PlayerWhale") && !playerArrived) {
        WhaleArrived();
    }
}

void WinTrigger::WhaleArrived() {
    playerArrived = true;
    if (Player* p = GameControl::curPlayer.get()) p->IsWin = true;
    LevelWhale* whale = LevelWhale::Current();
    // Without a current whale the can counts as not arrived.
    canArrived = whale && whale->CanCameAlong();
    if (whale) whale->StopWhale();
    GameControl* gc = GameControl::Instance();
    if (!gc) return;
    gc->levelEndTime = eng::Time::time();
    gc->gameStatue = GameState::End;
    gc->levelEnd().ShowGameResultCompleted();
}
