#pragma once
// What plays sound. The frontend implements it on its sound library; tests and
// tools use the NullAudioBackend. A voice is one playing of one clip.
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace eng {

using VoiceId = uint32_t;  // 0: none

struct VoiceStart {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;  // 0..1, mute already applied
    float pitch = 1;   // playback speed
    bool loop = false;
    float startTime = 0;  // seconds into the clip
    float delay = 0;      // seconds before it sounds
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // 0 when the voice cannot be started.
    virtual VoiceId Start(const VoiceStart& start) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual void SetLoop(VoiceId voice, bool loop) = 0;
    // Playing, paused or waiting out its delay; false once it ended or was stopped.
    virtual bool IsActive(VoiceId voice) const = 0;
    virtual float Time(VoiceId voice) const = 0;
    virtual void SetTime(VoiceId voice, float seconds) = 0;
    // Once per frame with the unscaled frame time: sound goes on while the game is paused.
    virtual void Update(float unscaledDelta) = 0;
};

}  // namespace eng
