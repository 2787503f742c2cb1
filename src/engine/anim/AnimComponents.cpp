#include "engine/anim/Animator.h"
#include "engine/anim/Timeline.h"
#include "engine/assets/ComponentRegistry.h"

namespace eng {

void RegisterAnimComponents() {
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<Timeline>("Timeline");
}

}  // namespace eng
