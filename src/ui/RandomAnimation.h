#pragma once
// Picks a random variant each time the animator on the same object enters the
// named state: the integer parameter is set to a random value in [0, count),
// or 0 when count is 0 or less.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

class RandomAnimation : public eng::Component {
public:
    std::string state;      // the animator state that draws a variant
    std::string parameter;  // the animator's integer parameter
    int count = 0;

    void OnEnable() override;
    void OnDisable() override;
    // Fields: state, parameter, count.
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;

private:
    void OnStateEnter(const eng::AnimatorStateInfo& info);

    eng::Ref<eng::Animator> animator_;
    eng::UiEvent<int, const eng::AnimatorStateInfo&>::ListenerId listener_ = 0;
};
