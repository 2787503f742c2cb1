#pragma once
// The hub's two pieces of music: the main music, and the machine music while
// the monitored hub object is shown. A switch cancels a pending switch the
// other way; neither starts under the loading screen.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class MainSceneBGMControl : public eng::Component {
public:
    static constexpr float kSwitchDelay = 0.5f;

    eng::Ref<eng::AudioSource> mainBGM;
    eng::Ref<eng::AudioSource> machineBGM;
    eng::Ref<eng::GameObject> mainModles;  // hidden while the machine music plays

    void Start() override;
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
    void RemapRefs(const eng::RefRemap& m) override;

    void SwitchToMachineBGM();
    void SwitchToMainBGM();

private:
    eng::Routine SetMachineBGMStart();
    eng::Routine SetMainBGMStart();
    // The hub's models start their "Main" animation again.
    void ReplayHubAnimations();
};
