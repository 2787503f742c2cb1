#pragma once
// Plays one audio source through the sound manager each time its object is
// enabled, so pooled copies (a coin's sound) play once per spawn.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

class SoundPlay : public eng::Component {
public:
    eng::Ref<eng::AudioSource> audioSource;  // empty: the source on this object
    bool isPlayOnAwake = true;

    void Awake() override;
    void OnEnable() override;
    void Play();
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
    void RemapRefs(const eng::RefRemap& m) override { audioSource.Remap(m); }
};
