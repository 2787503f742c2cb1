/*
 * Sets images from cached atlases and sorts out late loads by number. Each SetSprite or Clear on
 * an image takes a new number, and a finished load touches the image only while its number is
 * still the latest one noted for it.
 */
#include "ui/AtlasCache.h"

#include "engine/core/World.h"
#include "engine/ui/SpriteAtlases.h"

namespace {
uint64_t KeyOf(const eng::Image& image) { return eng::RemapKey(image.Id()); }
}  // namespace

void AtlasCache::Apply(const eng::SpriteAtlas& atlas, eng::Image& image,
                       const std::string& spriteName) {
    std::optional<eng::Sprite> sprite = atlas.GetSprite(spriteName);
    // If the atlas lacks the fallback as well, the empty value is passed on and the image ends up
    // with no override sprite.
    if (!sprite) sprite = atlas.GetSprite("NoTexture");
    image.set_overrideSprite(std::move(sprite));
}

// One counter serves all images, so two requests never share a number.
uint64_t AtlasCache::NewRequest(const eng::Image& image) {
    uint64_t n = state_->nextRequest++;
    state_->latest[KeyOf(image)] = n;
    return n;
}

void AtlasCache::Clear(eng::Image* image) {
    if (!image) return;
    NewRequest(*image);
    image->set_overrideSprite(std::nullopt);
    image->set_sprite(std::nullopt);
}

void AtlasCache::SetSprite(const std::string& atlasName, eng::Image* image,
                           const std::string& spriteName) {
    if (!image) return;
    // Taken before the cache is searched, so that a cache hit also outdates a load still pending
    // for this image.
    const uint64_t request = NewRequest(*image);
    auto cached = state_->atlases.find(atlasName);
    if (cached != state_->atlases.end()) {
        Apply(*cached->second, *image, spriteName);
        return;
    }
    auto* atlases = eng::World::Current().GetSystem<eng::SpriteAtlases>();
    if (!atlases) return;
    // A pending load must not keep the state alive; once the cache is destroyed the callback finds
    // nothing and stops.
    std::weak_ptr<State> weak = state_;
    eng::Ref<eng::Image> target(image);
    atlases->LoadAsync(
        atlasName, [weak, target, request, atlasName, spriteName](const eng::SpriteAtlas* atlas) {
            auto state = weak.lock();
            if (!state || !atlas) return;
            state->atlases.emplace(atlasName, atlas);  // keeps the first when two loads raced
            eng::Image* img = target.get();
            if (!img) return;  // the image went away meanwhile
            // Say request 5 waits for one atlas and request 6 then asks for another: when the
            // first arrives, latest holds 6 and 5 is dropped, though its atlas stays cached.
            auto latest = state->latest.find(KeyOf(*img));
            if (latest == state->latest.end() || latest->second != request) return;
            state->latest.erase(latest);
            Apply(*atlas, *img, spriteName);
        });
}
