#pragma once
// The can companion's demo controller: the mouse buttons attack and defend,
// W runs and C jumps, all through the companion's animation flags.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

class CanFriend : public eng::Component {
public:
    eng::Ref<eng::Animator> animator;
    int attackIndex = 0;

    void Awake() override;
    void Update() override;
    void RemapRefs(const eng::RefRemap& m) override { animator.Remap(m); }

    void ResetAnimator();
    void ResetAttack() {}
};

// A displayed copy of the companion: its animation events find a receiver that does nothing.
class CanFriendShow : public eng::Component {
public:
    void ResetAnimator() {}
};
