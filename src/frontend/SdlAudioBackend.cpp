/*
 * Plays voices by resampling decoded clips into a buffer per voice and handing that to a mixer
 * channel. Each call goes to clock_ first, which owns the ids, the times and the decision when a
 * voice ends; voices_ holds the audible side under the same ids. Sound builds and starts a buffer,
 * Silence takes it down, and the setters rebuild it when a change cannot be applied to a running
 * channel. Update has to run regularly: it starts delayed voices, moves loops on to their second
 * pass and drops voices the clock has ended.
 */
#include "frontend/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace fe {

namespace {
// The limit on voices heard at once; a voice that finds no free channel still runs on the clock.
constexpr int kChannels = 32;
}

// Until opened_ is set, a failure has to undo the SDL setup by hand; after that, dropping the
// object does it through the destructor.
std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& whyNot) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        whyNot = std::string("no sound: ") + SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        whyNot = std::string("no sound device: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> b(new SdlAudioBackend());
    b->opened_ = true;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&b->rate_, &format, &channels);
    // Decode and Sound treat samples as interleaved 16-bit left and right pairs, so no other
    // format can be accepted.
    if (format != AUDIO_S16SYS || channels != 2) {
        whyNot = "the sound device refused 16-bit stereo";
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return b;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (!opened_) return;
    // Channels stop before their chunks and buffers go away, and the chunks are freed while the
    // mixer is still open.
    Mix_HaltChannel(-1);
    for (auto& [id, v] : voices_)
        if (v.chunk) Mix_FreeChunk(v.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns the clip's samples from the cache, decoding on first use. A failure is cached as null
// too, so a broken clip is tried and warned about only once.
const SdlAudioBackend::Pcm* SdlAudioBackend::Decode(const eng::AudioClip& clip) {
    auto it = decoded_.find(&clip);
    if (it != decoded_.end()) return it->second.get();
    std::unique_ptr<Pcm> pcm;
    if (!clip.data().empty()) {
        SDL_RWops* rw =
            SDL_RWFromConstMem(clip.data().data(), static_cast<int>(clip.data().size()));
        // The 1 makes the mixer close the stream, on failure as well. The loaded chunk is already
        // converted to the device's rate and format.
        Mix_Chunk* c = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (c) {
            pcm = std::make_unique<Pcm>();
            pcm->samples.resize(c->alen / sizeof(int16_t));
            std::memcpy(pcm->samples.data(), c->abuf, pcm->samples.size() * sizeof(int16_t));
            Mix_FreeChunk(c);
        } else {
            eng::Log::Warning(clip.name() + ": the sound cannot be decoded: " + Mix_GetError());
        }
    }
    // Clips without data (and undecodable ones) stay silent, but keep their time.
    return decoded_.emplace(&clip, std::move(pcm)).first->second.get();
}

// Detaches the voice from its channel. A finished channel may have been given to another voice
// since, so it is halted only if it still holds this voice's chunk. The buffer is cleared last
// because the chunk points into it.
void SdlAudioBackend::Silence(Voice& v) {
    if (v.channel >= 0 && Mix_GetChunk(v.channel) == v.chunk) Mix_HaltChannel(v.channel);
    v.channel = -1;
    if (v.chunk) Mix_FreeChunk(v.chunk);
    v.chunk = nullptr;
    v.buffer.clear();
}

// Leaves the voice silent, with no channel, when there is nothing to play: no samples, a start
// past the end or no output frames.
void SdlAudioBackend::Sound(Voice& v, float from, bool wholeLoop) {
    Silence(v);
    const Pcm* pcm = v.clip ? Decode(*v.clip) : nullptr;
    if (!pcm || pcm->frames() == 0) return;
    // The part from `from` on, resampled for the pitch (linear between frames).
    double step = std::clamp(static_cast<double>(v.pitch), 0.05, 3.0);
    double start = wholeLoop ? 0 : std::max(0.0, static_cast<double>(from)) * rate_;
    size_t frames = pcm->frames();
    if (start >= static_cast<double>(frames)) return;
    auto out = static_cast<size_t>((static_cast<double>(frames) - start) / step);
    if (out == 0) return;
    v.buffer.resize(out * 2);
    for (size_t i = 0; i < out; ++i) {
        double pos = start + static_cast<double>(i) * step;
        auto a = static_cast<size_t>(pos);
        // The last frame has no successor and blends with itself.
        size_t b = std::min(a + 1, frames - 1);
        double t = pos - static_cast<double>(a);
        for (size_t ch = 0; ch < 2; ++ch) {
            double s = pcm->samples[a * 2 + ch] * (1 - t) + pcm->samples[b * 2 + ch] * t;
            v.buffer[i * 2 + ch] = static_cast<int16_t>(std::lround(s));
        }
    }
    // The chunk refers to v.buffer without copying it, so the buffer must not be resized or freed
    // while the chunk is in use.
    v.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(v.buffer.data()),
                                static_cast<Uint32>(v.buffer.size() * sizeof(int16_t)));
    if (!v.chunk) return;
    v.wholeLoop = wholeLoop;
    // Loop count -1 repeats without end, 0 plays once.
    v.channel = Mix_PlayChannel(-1, v.chunk, wholeLoop ? -1 : 0);
    if (v.channel < 0) return;  // every channel busy: this one stays silent
    // Volume belongs to the channel and may be left over from its previous voice, so it is set
    // after each start.
    Mix_Volume(v.channel,
               static_cast<int>(std::lround(std::clamp(v.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    if (v.paused) Mix_Pause(v.channel);
}

void SdlAudioBackend::SoundFrom(Voice& v, float from) {
    // A loop from the very start lets the mixer loop the whole clip, without a gap.
    bool whole = v.loop && from <= 0;
    Sound(v, from, whole);
}

// The clock hands out the id; 0 means it took no voice, and nothing is stored. A delayed voice is
// only recorded here and is sounded by Update.
eng::VoiceId SdlAudioBackend::Start(const eng::VoiceStart& start) {
    eng::VoiceId id = clock_.Start(start);
    if (id == 0) return 0;
    Voice v;
    v.clip = start.clip;
    v.volume = start.volume;
    v.pitch = start.pitch;
    v.loop = start.loop;
    v.delay = start.delay;
    // Placed in the map before it sounds, so the buffer the mixer reads belongs to the stored
    // voice.
    Voice& placed = voices_[id] = std::move(v);
    if (placed.delay <= 0) SoundFrom(placed, start.startTime);
    return id;
}

void SdlAudioBackend::Stop(eng::VoiceId voice) {
    clock_.Stop(voice);
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    Silence(it->second);
    voices_.erase(it);
}

void SdlAudioBackend::SetPaused(eng::VoiceId voice, bool paused) {
    clock_.SetPaused(voice, paused);
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    // Kept even without a channel: it holds back the delay in Update and pauses a sound that is
    // started later.
    it->second.paused = paused;
    if (it->second.channel >= 0)
        paused ? Mix_Pause(it->second.channel) : Mix_Resume(it->second.channel);
}

void SdlAudioBackend::SetVolume(eng::VoiceId voice, float volume) {
    clock_.SetVolume(voice, volume);
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.volume = volume;
    if (it->second.channel >= 0)
        Mix_Volume(it->second.channel,
                   static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

// Pitch is baked into the resampled buffer, so a sounding voice is rebuilt from its current clock
// time. An unchanged pitch returns early and avoids that work and the break in the sound.
void SdlAudioBackend::SetPitch(eng::VoiceId voice, float pitch) {
    clock_.SetPitch(voice, pitch);
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.pitch == pitch) return;
    it->second.pitch = pitch;
    if (it->second.channel >= 0) SoundFrom(it->second, clock_.Time(voice));
}

void SdlAudioBackend::SetLoop(eng::VoiceId voice, bool loop) {
    clock_.SetLoop(voice, loop);
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    // Switching a loop on needs no restart: when the current pass ends, Update starts the whole
    // clip looping.
    it->second.loop = loop;
    // A channel looping the whole clip plays the rest of it once and ends.
    if (!loop && it->second.wholeLoop && it->second.channel >= 0)
        SoundFrom(it->second, clock_.Time(voice));
}

void SdlAudioBackend::SetTime(eng::VoiceId voice, float seconds) {
    clock_.SetTime(voice, seconds);
    auto it = voices_.find(voice);
    // A voice still in its delay is left alone; Update asks the clock for the time when the delay
    // runs out.
    if (it != voices_.end() && it->second.delay <= 0) SoundFrom(it->second, clock_.Time(voice));
}

void SdlAudioBackend::Update(float unscaledDelta) {
    // The clock moves first, so voices that end in this step are silenced and removed in the loop
    // below.
    clock_.Update(unscaledDelta);
    clock_.ClearPlayed();  // nobody reads the record here; keep it from growing
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (!clock_.IsActive(it->first)) {
            Silence(v);
            it = voices_.erase(it);
            continue;
        }
        if (v.delay > 0 && !v.paused) {
            // A delay of 0.5 with steps of 0.2 runs out on the third update. It then stays at or
            // below zero, so this branch starts a voice only once.
            v.delay -= unscaledDelta;
            if (v.delay <= 0) SoundFrom(v, clock_.Time(it->first));
        } else if (v.loop && v.chunk && !v.wholeLoop &&
                   (v.channel < 0 || !Mix_Playing(v.channel) ||
                    Mix_GetChunk(v.channel) != v.chunk)) {
            // The first pass (from a start time) is over: loop the whole clip from here on.
            Sound(v, 0, true);
        }
        ++it;
    }
}

}  // namespace fe
