/*
 * Turns the settings and calls of one source into voices on the current world's backend. The main
 * voice is held in voice_, one-shots in oneShots_, and both are only ids: a clip that ends by
 * itself leaves its id behind, so the code asks Active before relying on one. Setters store their
 * value first and then pass it to voices still active, which lets them work without a backend too.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonRead.h"
#include "engine/assets/LoadContext.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

// voice_, paused_, startTime_ and oneShots_ are left at their defaults; copying the ids would let
// the copy stop or change the original's sounds.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      playOnAwake(other.playOnAwake),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      mute_(other.mute_) {}

void AudioSource::Load(const nlohmann::json& data, LoadContext& ctx) {
    Component::Load(data, ctx);
    // Goes through the setters so that authored values are clamped like any others.
    set_volume(jsonread::Float(data, "volume", volume_));
    set_pitch(jsonread::Float(data, "pitch", pitch_));
    loop_ = jsonread::Bool(data, "loop", loop_);
    mute_ = jsonread::Bool(data, "mute", mute_);
    playOnAwake = jsonread::Bool(data, "playOnAwake", playOnAwake);
    std::string key = jsonread::String(data, "clip");
    // An empty key leaves clip_ as it was and logs nothing.
    if (key.empty()) return;
    AudioSystem* audio = AudioSystem::Current();
    clip_ = audio ? audio->clips().Get(key) : nullptr;
    // A missing sound leaves the source silent; the rest of the scene still loads.
    if (!clip_) Log::Error(ctx.source() + ": audio clip '" + key + "' of " + gameObject().name() + " is missing");
}

AudioBackend* AudioSource::Backend() {
    AudioSystem* audio = AudioSystem::Current();
    return audio ? &audio->backend() : nullptr;
}

bool AudioSource::Active(VoiceId v) const {
    AudioBackend* b = Backend();
    return v != 0 && b && b->IsActive(v);
}

void AudioSource::set_clip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    // Also resets startTime_, so a time set for the old clip does not carry over to the new one.
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::set_volume(float v) {
    volume_ = v >= 0 ? std::min(v, 1.0f) : 0;  // NaN reads as 0
    if (AudioBackend* b = Backend()) {
        if (Active(voice_)) b->SetVolume(voice_, Loudness());
        // Each one-shot keeps its own scale: at volume 0.5, a shot with scale 0.8 is set to 0.4.
        for (const OneShot& s : oneShots_)
            if (Active(s.voice)) b->SetVolume(s.voice, Loudness() * s.scale);
    }
}

void AudioSource::set_pitch(float p) {
    pitch_ = p >= 0 ? std::min(p, 3.0f) : 0;
    // One-shots keep the pitch they started with.
    if (AudioBackend* b = Backend(); b && Active(voice_)) b->SetPitch(voice_, pitch_);
}

void AudioSource::set_loop(bool on) {
    loop_ = on;
    if (AudioBackend* b = Backend(); b && Active(voice_)) b->SetLoop(voice_, on);
}

void AudioSource::set_mute(bool on) {
    mute_ = on;
    // Sends the new loudness to the active voices; volume_ itself is unchanged, so unmuting brings
    // the old level back.
    set_volume(volume_);
}

void AudioSource::StartVoice(float delay) {
    AudioBackend* b = Backend();
    if (!b) return;
    // Playing again restarts the clip instead of layering a second main voice.
    if (Active(voice_)) b->Stop(voice_);
    voice_ = 0;
    paused_ = false;
    if (!clip_) {
        Log::Warning("audio source on " + gameObject().name() + " has no clip to play");
        return;
    }
    voice_ = b->Start({clip_, Loudness(), pitch_, loop_, startTime_, std::max(0.0f, delay)});
    // The start time counts for one start only; the next Play begins at 0 unless set_time is
    // called again.
    startTime_ = 0;
}

void AudioSource::Play() { StartVoice(0); }

void AudioSource::PlayDelayed(float seconds) { StartVoice(seconds); }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    AudioBackend* b = Backend();
    if (!b) return;
    if (!clip) {
        Log::Warning("audio source on " + gameObject().name() + ": one-shot without a clip");
        return;
    }
    // Ended one-shots are cleared out here, which keeps the list from growing with each shot.
    std::erase_if(oneShots_, [this](const OneShot& s) { return !Active(s.voice); });
    float scale = std::max(0.0f, volumeScale);
    if (VoiceId v = b->Start({clip, Loudness() * scale, pitch_, false, 0, 0})) oneShots_.push_back({v, scale});
}

// Affects the main voice only; one-shots play on. Active is true only with a backend, so Backend()
// needs no null check after it.
void AudioSource::Pause() {
    if (!Active(voice_) || paused_) return;
    Backend()->SetPaused(voice_, true);
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (Active(voice_)) Backend()->SetPaused(voice_, false);
}

void AudioSource::Stop() {
    StopAll();
    startTime_ = 0;
}

void AudioSource::StopAll() {
    if (AudioBackend* b = Backend()) {
        if (voice_) b->Stop(voice_);
        for (const OneShot& s : oneShots_) b->Stop(s.voice);
    }
    voice_ = 0;
    paused_ = false;
    oneShots_.clear();
}

bool AudioSource::isPlaying() const { return !paused_ && Active(voice_); }

bool AudioSource::isPaused() const { return paused_ && Active(voice_); }

float AudioSource::time() const { return Active(voice_) ? Backend()->Time(voice_) : startTime_; }

void AudioSource::set_time(float seconds) {
    // The clip's length is the upper limit: 12 seconds into a 10 second clip becomes 10. Without a
    // clip the time is 0.
    const float t = clip_ ? std::clamp(seconds, 0.0f, clip_->length()) : 0.0f;
    if (Active(voice_)) {
        Backend()->SetTime(voice_, t);
    } else {
        startTime_ = t;
    }
}

void AudioSource::OnEnable() {
    // Checking the clip here avoids StartVoice's warning for sources that have none.
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { StopAll(); }

}  // namespace eng
