#pragma once
// Sound through SDL2_mixer: WAV and MP3 clips, decoded once per clip, each voice
// on a mixer channel. Time, pauses, delays and the ends of clips are kept by the
// engine's own null backend, so a voice behaves exactly as it does headless; the
// mixer only makes it audible.
#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/NullAudioBackend.h"

namespace fe {

class SdlAudioBackend final : public eng::AudioBackend {
public:
    // Nullptr, with the reason, when no sound device can be opened.
    static std::unique_ptr<SdlAudioBackend> Open(std::string& whyNot);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    eng::VoiceId Start(const eng::VoiceStart& start) override;
    void Stop(eng::VoiceId voice) override;
    void SetPaused(eng::VoiceId voice, bool paused) override;
    void SetVolume(eng::VoiceId voice, float volume) override;
    void SetPitch(eng::VoiceId voice, float pitch) override;
    void SetLoop(eng::VoiceId voice, bool loop) override;
    bool IsActive(eng::VoiceId voice) const override { return clock_.IsActive(voice); }
    float Time(eng::VoiceId voice) const override { return clock_.Time(voice); }
    void SetTime(eng::VoiceId voice, float seconds) override;
    void Update(float unscaledDelta) override;

private:
    SdlAudioBackend() = default;

    // A clip decoded to the mixer's format: 16-bit stereo frames.
    struct Pcm {
        std::vector<int16_t> samples;
        size_t frames() const { return samples.size() / 2; }
    };
    struct Voice {
        std::shared_ptr<const eng::AudioClip> clip;
        float volume = 1, pitch = 1;
        bool loop = false, paused = false;
        float delay = 0;              // seconds until it sounds
        int channel = -1;             // -1: not sounding
        bool wholeLoop = false;       // the channel loops the whole clip
        std::vector<int16_t> buffer;  // what the channel plays
        Mix_Chunk* chunk = nullptr;
    };

    const Pcm* Decode(const eng::AudioClip& clip);
    // Starts (or restarts) the voice's sound from the given clip time.
    void Sound(Voice& v, float from, bool wholeLoop);
    // Sound(v, from, false), or the whole clip looped when a loop starts at 0.
    void SoundFrom(Voice& v, float from);
    void Silence(Voice& v);

    eng::NullAudioBackend clock_;
    std::unordered_map<const eng::AudioClip*, std::unique_ptr<Pcm>> decoded_;
    std::unordered_map<eng::VoiceId, Voice> voices_;
    int rate_ = 44100;
    bool opened_ = false;
};

}  // namespace fe
