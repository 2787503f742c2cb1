#pragma once
// A fish hook: it catches the can, reels it in and lifts it out of the level;
// the can counts as missed once the hook is up. It catches once.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class Fishhook : public eng::Component {
public:
    static constexpr float kRise = 10;
    static constexpr float kRiseTime = 0.5f;
    static constexpr float kRiseDelay = 0.1f;

    bool hasCaught = false;

    void OnTriggerEnter(eng::Collider& other) override;

private:
    eng::Routine ReelIn(eng::Ref<eng::GameObject> can);
};
