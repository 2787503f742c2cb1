#pragma once
// A scene's music, played from the audio source on this object once the
// loading screen is gone. In a level a carried music item swaps in one of
// three tracks: the player's own file if there is one, else the game's own.
// Whatever fails, the scene's own music plays.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class SceneBGM : public eng::Component {
public:
    float delayPlayTime = 0;
    eng::Ref<eng::AudioSource> musicSource;
    bool replacementRequested = false;
    // Set when the replacement load ends; the scene's own clip when it failed.
    std::shared_ptr<eng::AudioClip> replacementClip;
    bool replacementReady = false;

    void Start() override;
    void OnDestroy() override;
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
    void RemapRefs(const eng::RefRemap& m) override { musicSource.Remap(m); }

    void PickReplacementTrack();
    void LoadReplacementTrack(const std::string& track);

private:
    void SetReplacement(std::shared_ptr<eng::AudioClip> clip);
    eng::Routine LoadUserTrack(std::string file);
    eng::Routine PlayWhenReady();

    std::shared_ptr<eng::AudioClip> ownClip_;
    // The asset this component loaded itself: the only clip it releases.
    std::string loadedAssetKey_;
};
