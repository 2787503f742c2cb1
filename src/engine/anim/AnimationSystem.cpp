/*
 * Keeps a list of enabled animated components and advances them once a frame. Disabling only
 * clears wanted_; the sweep ending AfterUpdate drops the entry, so the list never shrinks while it
 * is walked.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/assets/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace eng {

AnimationSystem* AnimationSystem::Current() {
    return World::HasCurrent() ? World::Current().GetSystem<AnimationSystem>() : nullptr;
}

void AnimationSystem::Add(Animated& a) {
    a.wanted_ = true;
    // A component disabled and enabled again before the sweep is still listed; a second entry
    // would advance it twice a frame.
    if (a.listed_) return;
    a.listed_ = true;
    list_.push_back(&a);
}

void AnimationSystem::AfterUpdate() {
    const float scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
    const size_t n = list_.size();  // those enabled during the pass start next frame
    for (size_t i = 0; i < n; ++i) {
        // Walked by index because Add may grow the vector during Advance; the reference is null
        // once its component is gone.
        Animated* a = list_[i].get();
        if (!a || !a->wanted_ || !a->isActiveAndEnabled()) continue;
        Guarded(a->gameObject().name(), "animation", [&] { a->Advance(a->unscaledTime ? unscaled : scaled); });
    }
    std::erase_if(list_, [](const Ref<Animated>& r) {
        Animated* a = r.get();
        if (a && a->wanted_) return false;
        if (a) a->listed_ = false;
        return true;
    });
}

void Animated::OnEnable() {
    if (AnimationSystem* s = AnimationSystem::Current()) s->Add(*this);
}

void Animated::OnDisable() { wanted_ = false; }

void Animated::Load(const nlohmann::json& data, LoadContext& ctx) {
    Component::Load(data, ctx);
    unscaledTime = jsonread::Bool(data, "unscaledTime", unscaledTime);
}

}  // namespace eng
