#pragma once
// On a hub object: showing it switches to the machine music, hiding it back.
#include "engine/core/Component.h"
#include "play/MainSceneBGMControl.h"

class MainSceneBGMMonitor : public eng::Component {
public:
    eng::Ref<MainSceneBGMControl> control;

    void OnEnable() override {
        if (control) control->SwitchToMachineBGM();
    }
    void OnDisable() override {
        if (control) control->SwitchToMainBGM();
    }
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
    void RemapRefs(const eng::RefRemap& m) override { control.Remap(m); }
};
