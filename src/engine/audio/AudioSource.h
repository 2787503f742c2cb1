#pragma once
// Plays clips on its object: one main voice (Play, PlayDelayed, Pause, Stop,
// time) plus any number of one-shots over it. Disabling or destroying the source
// stops it; playOnAwake starts the clip each time the source is enabled.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace eng {

class AudioSource : public Component {
public:
    AudioSource() = default;
    // A copy plays nothing yet: voices belong to the original.
    AudioSource(const AudioSource& other);

    // Authored: "clip" (audio asset key), "volume", "pitch", "loop", "mute", "playOnAwake".
    void Load(const nlohmann::json& data, LoadContext& ctx) override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A new clip stops what the source plays.
    void set_clip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    void set_volume(float v);  // clamped to 0..1
    float pitch() const { return pitch_; }
    void set_pitch(float p);  // clamped to 0..3
    bool loop() const { return loop_; }
    void set_loop(bool on);
    bool mute() const { return mute_; }
    void set_mute(bool on);
    bool playOnAwake = true;

    // From the start (or from the time set while stopped).
    void Play();
    void PlayDelayed(float seconds);
    // Over whatever plays, at volume × volumeScale; not counted by isPlaying.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    void Pause();
    void UnPause();
    // Stops the main voice and the one-shots; the time goes back to 0.
    void Stop();
    // True from Play (delay included) until the clip ends or is stopped; false while paused.
    bool isPlaying() const;
    bool isPaused() const;
    float time() const;
    void set_time(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    static AudioBackend* Backend();
    float Loudness() const { return mute_ ? 0 : volume_; }
    bool Active(VoiceId v) const;
    void StartVoice(float delay);
    void StopAll();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1, pitch_ = 1;
    bool loop_ = false, mute_ = false;
    VoiceId voice_ = 0;
    bool paused_ = false;
    float startTime_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace eng
