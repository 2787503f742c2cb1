/*
 * Polls mouse and keys each frame and writes them as flags on the Animator found in the children,
 * so the poses themselves change inside the animator's own graph. attackIndex holds the swing
 * asked for next and is mirrored into AttackNum.
 */
#include "play/CanFriend.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"

using eng::Input;

void CanFriend::Awake() { animator = gameObject().GetComponentInChildren<eng::Animator>(); }

void CanFriend::Update() {
    eng::Animator* a = animator.get();
    if (!a) return;
    if (Input::GetMouseButton(0)) {
        const eng::AnimatorStateInfo state = a->GetCurrentAnimatorStateInfo(0);
        if (!state.IsTag("Attack")) {
            a->SetBool("Attack", true);
        } else if (a->GetBool("Attack") && state.normalizedTime > 0.35f) {
            // The index flips only while the state playing is the one it names: past 35 % of
            // Attack0 it becomes 1, then stays 1 until Attack1 itself plays.
            if (state.IsName("Attack" + std::to_string(attackIndex))) attackIndex = attackIndex == 0 ? 1 : 0;
            a->SetInteger("AttackNum", attackIndex);
        }
    }
    if (Input::GetMouseButton(1)) {
        a->SetBool("Attack", false);
        a->SetBool("Jump", false);
        attackIndex = 0;
        a->SetInteger("AttackNum", 0);
        a->SetBool("Defend", true);
    } else {
        a->SetBool("Defend", false);
    }
    if (Input::GetKeyDown(eng::KeyCode::W)) a->SetBool("Run", true);
    else if (Input::GetKeyUp(eng::KeyCode::W)) a->SetBool("Run", false);
    if (Input::GetKeyDown(eng::KeyCode::C)) a->SetBool("Jump", true);
}

void CanFriend::ResetAnimator() {
    eng::Animator* a = animator.get();
    // During a blend on layer 0 the call changes nothing.
    if (!a || a->IsInTransition(0)) return;
    a->SetBool("Attack", false);
    a->SetBool("Defend", false);
    a->SetBool("Jump", false);
    attackIndex = 0;
    a->SetInteger("AttackNum", 0);
}
