/*
 * Ties each animation component class to its text name in ComponentRegistry; the function must run
 * before a lookup by those names can succeed.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/LookAtConstraint.h"
#include "engine/anim/Timeline.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/tween/MessageTweens.h"

namespace eng {

void RegisterAnimComponents() {
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<Timeline>("Timeline");
    ComponentRegistry::Register<LookAtConstraint>("LookAtConstraint");
    ComponentRegistry::Register<MessageTweens>("MessageTweens");
}

}  // namespace eng
