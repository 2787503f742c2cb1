#pragma once
// A component that the AnimationSystem advances once per frame, after Update and
// the routines, while it is enabled on an active object.
#include "engine/core/Component.h"

namespace eng {

class Animated : public Component {
public:
    Animated() = default;
    Animated(const Animated& other) : Component(other), unscaledTime(other.unscaledTime) {}

    // Runs on unscaled time, so it keeps playing while the game is paused.
    bool unscaledTime = false;

    virtual void Advance(float dt) = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Load(const nlohmann::json& data, LoadContext& ctx) override;

private:
    friend class AnimationSystem;
    bool wanted_ = false;  // enabled: should be advanced
    bool listed_ = false;  // present in the system's list
};

}  // namespace eng
