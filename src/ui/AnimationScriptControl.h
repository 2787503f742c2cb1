#pragma once
// Steps every AnimationScript at each physics step, first sweeping out the
// destroyed ones. One lives on the boot object.
#include "engine/core/Component.h"

class AnimationScriptControl : public eng::Component {
public:
    void FixedUpdate() override;
};
