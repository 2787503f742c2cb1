/*
 * Finds clips by key in memory first, then on disk, and keeps what it loads until Release.
 * LoadAsync only queues a request; DeliverDue later runs the same Get on the calling thread and
 * hands over the result.
 */
#include "engine/audio/AudioClipCache.h"

#include "engine/assets/Assets.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace eng {

std::shared_ptr<AudioClip> AudioClipCache::Get(const std::string& key) {
    if (auto it = clips_.find(key); it != clips_.end()) return it->second;
    if (!Assets::SafeKey(key)) {
        Log::Error("audio clip key '" + key + "' is not a valid asset key");
        return nullptr;
    }
    const auto folder = World::Current().assets().root() / "audio";
    std::error_code ec;
    for (const char* ext : {".wav", ".mp3"}) {
        auto file = folder / (key + ext);
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        auto clip = AudioClip::FromFile(file);
        // Failures are not stored, so the next Get of the key tries the disk again.
        if (clip) clips_[key] = clip;
        return clip;  // a broken file is not passed over for the other format
    }
    Log::Error("audio clip '" + key + "' not found (audio/" + key + ".wav or .mp3)");
    return nullptr;
}

void AudioClipCache::LoadAsync(const std::string& key, std::function<void(std::shared_ptr<AudioClip>)> done) {
    // Due from the next frame on, so the callback never runs inside LoadAsync.
    pending_.push_back({Time::frameCount() + 1, key, std::move(done)});
}

void AudioClipCache::Add(const std::string& key, std::shared_ptr<AudioClip> clip) {
    if (clip) clips_[key] = std::move(clip);
}

void AudioClipCache::DeliverDue() {
    if (pending_.empty()) return;
    std::vector<Pending> due, later;
    for (auto& p : pending_) (p.readyFrame <= Time::frameCount() ? due : later).push_back(std::move(p));
    pending_ = std::move(later);  // callbacks may queue more loads
    for (auto& p : due) {
        // Several requests for one key share the clip that the first of them loaded.
        auto clip = Get(p.key);
        if (p.done) Guarded(p.key, "audio load", [&] { p.done(clip); });
    }
}

}  // namespace eng
