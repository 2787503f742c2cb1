#pragma once
// Advances animators and timelines after Update and the routines, so state
// changes made in Update show in the same frame and animation events run before
// LateUpdate.
#include <vector>

#include "engine/anim/Animated.h"
#include "engine/core/Object.h"
#include "engine/core/System.h"

namespace eng {

class AnimationSystem : public System {
public:
    static AnimationSystem* Current();

    void AfterUpdate() override;
    void Add(Animated& a);

private:
    std::vector<Ref<Animated>> list_;
};

}  // namespace eng
