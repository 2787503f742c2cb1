#pragma once
// Plays nothing but keeps time like a sound card: each voice advances by the
// frame time × its pitch, holds while paused, and a clip that does not loop ends
// at its length. It records every sound that started, for tests.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

class NullAudioBackend : public AudioBackend {
public:
    struct Played {
        std::string clip;
        float volume;
        double time;  // the backend's clock when it started sounding
    };

    VoiceId Start(const VoiceStart& start) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLoop(VoiceId voice, bool loop) override;
    bool IsActive(VoiceId voice) const override;
    float Time(VoiceId voice) const override;
    void SetTime(VoiceId voice, float seconds) override;
    void Update(float unscaledDelta) override;

    const std::vector<Played>& played() const { return played_; }
    void ClearPlayed() { played_.clear(); }
    size_t activeVoices() const { return voices_.size(); }
    float Volume(VoiceId voice) const;

private:
    struct Voice {
        VoiceStart start;
        float time = 0, delay = 0;
        bool paused = false;
    };
    void Sound(const Voice& v);
    const Voice* Find(VoiceId id) const;

    std::unordered_map<VoiceId, Voice> voices_;
    std::vector<Played> played_;
    VoiceId next_ = 1;
    double clock_ = 0;
};

}  // namespace eng
