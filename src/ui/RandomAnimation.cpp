/*
 * Follows the animator only while enabled: OnEnable subscribes to its state entries, OnDisable
 * unsubscribes, and OnStateEnter drops an entry into another state before drawing a number.
 */
#include "ui/RandomAnimation.h"

#include "engine/assets/FieldRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Random.h"

void RandomAnimation::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    eng::FieldRead read(data, ctx, "RandomAnimation");
    read.Text("state", state);
    read.Text("parameter", parameter);
    read.Int("count", count);
}

void RandomAnimation::OnEnable() {
    animator_ = GetComponent<eng::Animator>();
    eng::Animator* animator = animator_.get();
    if (!animator) {
        eng::Log::Error(gameObject().name() + " Animator is null");
        return;
    }
    eng::Ref<RandomAnimation> self(this);
    // Goes through a checked Ref instead of capturing this, so an entry raised after the component
    // is gone does nothing.
    listener_ = animator->onStateEnter.AddListener([self](int, const eng::AnimatorStateInfo& info) {
        if (RandomAnimation* r = self.get()) r->OnStateEnter(info);
    });
}

void RandomAnimation::OnDisable() {
    if (eng::Animator* animator = animator_.get()) animator->onStateEnter.RemoveListener(listener_);
    listener_ = 0;
}

void RandomAnimation::OnStateEnter(const eng::AnimatorStateInfo& info) {
    if (!info.IsName(state)) return;
    eng::Animator* animator = animator_.get();
    if (!animator) return;
    // Range is not asked for an empty span; with count 3 the draw is 0, 1 or 2.
    animator->SetInteger(parameter, count > 0 ? eng::Random::Range(0, count) : 0);
}
