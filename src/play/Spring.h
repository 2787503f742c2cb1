#pragma once
// A spring: the player or the can touching it is launched upward, every time.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

class Spring : public eng::Component {
public:
    eng::Ref<eng::Animator> animator;

    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void RemapRefs(const eng::RefRemap& m) override { animator.Remap(m); }
};
