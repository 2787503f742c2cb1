#pragma once
// Sound assets by key: assets/audio/<key>.wav, else assets/audio/<key>.mp3,
// read once and shared. Clips made at run time can be added under a key.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

class AudioClipCache {
public:
    // The clip of the key, or nullptr after logging why.
    std::shared_ptr<AudioClip> Get(const std::string& key);
    // The callback gets the clip (or nullptr) on a later frame.
    void LoadAsync(const std::string& key, std::function<void(std::shared_ptr<AudioClip>)> done);
    void Add(const std::string& key, std::shared_ptr<AudioClip> clip);
    void Release(const std::string& key) { clips_.erase(key); }
    bool Has(const std::string& key) const { return clips_.count(key) > 0; }

    // Delivers the asynchronous loads that are due (the audio system calls it each frame).
    void DeliverDue();

private:
    struct Pending {
        int64_t readyFrame;
        std::string key;
        std::function<void(std::shared_ptr<AudioClip>)> done;
    };
    std::map<std::string, std::shared_ptr<AudioClip>> clips_;
    std::vector<Pending> pending_;
};

}  // namespace eng
