/*
 * Simulates playback with a table of voices that Update moves forward. A voice is active exactly
 * as long as it is in the table: Start adds it, and Stop or reaching the end without looping
 * removes it. Calls with an unknown id change nothing and read as 0 or inactive, so callers may
 * hold on to ids of ended voices.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace eng {

VoiceId NullAudioBackend::Start(const VoiceStart& start) {
    if (!start.clip) return 0;
    VoiceId id = next_++;
    // Skips 0 when the counter wraps, since 0 means no voice.
    if (next_ == 0) next_ = 1;
    Voice v{start, std::clamp(start.startTime, 0.0f, start.clip->length()), std::max(0.0f, start.delay), false};
    // A delayed voice is recorded by Update once its delay has run out.
    if (v.delay <= 0) Sound(v);
    voices_[id] = v;
    return id;
}

void NullAudioBackend::Sound(const Voice& v) { played_.push_back({v.start.clip->name(), v.start.volume, clock_}); }

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId id) const {
    auto it = voices_.find(id);
    return it == voices_.end() ? nullptr : &it->second;
}

void NullAudioBackend::Stop(VoiceId voice) { voices_.erase(voice); }

void NullAudioBackend::SetPaused(VoiceId voice, bool paused) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.start.volume = volume;
}

void NullAudioBackend::SetPitch(VoiceId voice, float pitch) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.start.pitch = pitch;
}

void NullAudioBackend::SetLoop(VoiceId voice, bool loop) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.start.loop = loop;
}

bool NullAudioBackend::IsActive(VoiceId voice) const { return Find(voice) != nullptr; }

float NullAudioBackend::Time(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->time : 0;
}

float NullAudioBackend::Volume(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->start.volume : 0;
}

void NullAudioBackend::SetTime(VoiceId voice, float seconds) {
    if (auto it = voices_.find(voice); it != voices_.end())
        it->second.time = std::clamp(seconds, 0.0f, it->second.start.clip->length());
}

void NullAudioBackend::Update(float unscaledDelta) {
    const float dt = std::max(0.0f, unscaledDelta);
    clock_ += dt;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        float run = v.paused ? 0 : dt;
        if (run > 0 && v.delay > 0) {
            v.delay -= run;
            // What the frame has left after the delay goes to playback: a delay of 0.1 and a frame
            // of 0.25 leave 0.15, which at pitch 2 moves the clip by 0.3. While the delay lasts,
            // run is 0 and the time stands still.
            run = v.delay < 0 ? -v.delay : 0;
            if (v.delay <= 0) {
                v.delay = 0;
                Sound(v);
            }
        }
        v.time += run * std::max(0.0f, v.start.pitch);
        const float length = v.start.clip->length();
        // The delay check keeps a zero-length clip in the table until it has sounded.
        if (v.time >= length && v.delay <= 0) {
            if (!v.start.loop) {
                it = voices_.erase(it);
                continue;
            }
            // Keeps the overshoot so loops stay in time: 2.3 in a 2 second clip continues at 0.3.
            // Length 0 is handled apart because fmod by 0 gives NaN.
            v.time = length > 0 ? std::fmod(v.time, length) : 0;
        }
        ++it;
    }
}

}  // namespace eng
