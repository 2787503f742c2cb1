#pragma once
// Sprite atlases the interface has loaded, by name, and the setting of images
// from them. An atlas is loaded on first use; until it arrives the image keeps
// what it shows. When an image is set again before an earlier load arrived,
// the earlier result is dropped, so the latest call wins.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"

class AtlasCache {
public:
    // The named sprite, or the atlas's "NoTexture" when it lacks it.
    void SetSprite(const std::string& atlasName, eng::Image* image, const std::string& spriteName);
    // No sprite at all, and any pending load for the image is dropped.
    void Clear(eng::Image* image);

private:
    static void Apply(const eng::SpriteAtlas& atlas, eng::Image& image,
                      const std::string& spriteName);
    struct State {
        std::map<std::string, const eng::SpriteAtlas*> atlases;
        std::unordered_map<uint64_t, uint64_t> latest;  // image -> number of its latest request
        uint64_t nextRequest = 1;
    };
    uint64_t NewRequest(const eng::Image& image);
    // Shared with pending loads, which complete on a later frame.
    std::shared_ptr<State> state_ = std::make_shared<State>();
};
