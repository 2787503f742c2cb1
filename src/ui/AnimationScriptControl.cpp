#include "ui/AnimationScriptControl.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "ui/AnimationScript.h"

void AnimationScriptControl::FixedUpdate() {
    auto& scripts = AnimationScript::animationScripts();
    std::erase_if(scripts, [](const eng::Ref<AnimationScript>& s) { return !s; });
    const float step = eng::Time::fixedDeltaTime();
    // A step may start another script; index so that the list may grow.
    for (size_t i = 0; i < scripts.size(); ++i)
        if (AnimationScript* s = scripts[i].get()) s->Step(step);
}
