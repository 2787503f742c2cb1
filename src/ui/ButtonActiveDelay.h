#pragma once
// Keeps the button on the same object unclickable for delayTime seconds of real
// time after BeginDelay (which also runs whenever the object is enabled).
// KeepDisabled during the wait leaves it unclickable at the end.
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

class ButtonActiveDelay : public eng::Component {
public:
    float delayTime = 0;

    void BeginDelay();
    void KeepDisabled() { keepDisabled_ = true; }

    void OnEnable() override { BeginDelay(); }
    void OnDisable() override;
    // Field: delayTime.
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;

private:
    eng::Routine SetEnable();
    eng::Ref<eng::Button> button_;
    bool keepDisabled_ = false;
};
