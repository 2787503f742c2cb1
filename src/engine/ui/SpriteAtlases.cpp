/*
 * Keeps one map of atlases by name, filled by registration, by an immediate load or by an
 * asynchronous one, whichever comes first. Requests that need no load wait in a queue that
 * AfterLateUpdate empties, so their callbacks do not run inside LoadAsync.
 */
#include "engine/ui/SpriteAtlases.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace eng {
namespace {
std::string DataKey(const std::string& name) { return "atlases/" + name; }
}  // namespace

void SpriteAtlases::Register(SpriteAtlas atlas) {
    // Copied first, because the atlas is moved from on the next line.
    std::string name = atlas.name();
    atlases_[name] = std::move(atlas);
}

const SpriteAtlas* SpriteAtlases::Get(const std::string& name) {
    if (auto it = atlases_.find(name); it != atlases_.end()) return &it->second;
    JsonPtr data = name.empty() ? nullptr : World::Current().assets().LoadData(DataKey(name));
    if (!data) {
        Log::Warning("sprite atlas '" + name + "' does not exist");
        return nullptr;
    }
    // Map entries keep their address when others are added, so returned pointers stay usable. A
    // failed load stores nothing, so the next Get tries again.
    return &(atlases_[name] = SpriteAtlas::FromJson(name, *data));
}

void SpriteAtlases::LoadAsync(const std::string& name, std::function<void(const SpriteAtlas*)> done) {
    if (atlases_.count(name) || name.empty()) {
        // Asked for in frame 10, the atlas is handed over in frame 11 at the earliest.
        ready_.push_back({Time::frameCount() + 1, name, std::move(done)});
        return;
    }
    World::Current().assets().LoadDataAsync(DataKey(name), [this, name, done = std::move(done)](JsonPtr data) {
        const SpriteAtlas* atlas = nullptr;
        // The name may have been filled while the data was loading; that atlas is kept.
        if (auto it = atlases_.find(name); it != atlases_.end()) {
            atlas = &it->second;
        } else if (data) {
            atlas = &(atlases_[name] = SpriteAtlas::FromJson(name, *data));
        } else {
            Log::Warning("sprite atlas '" + name + "' does not exist");
        }
        if (done) done(atlas);
    });
}

void SpriteAtlases::AfterLateUpdate() {
    std::vector<Ready> due, later;
    for (auto& r : ready_) (r.frame <= Time::frameCount() ? due : later).push_back(std::move(r));
    // The queue is settled before callbacks run, since one may call LoadAsync and append to it.
    ready_ = std::move(later);
    for (auto& r : due) {
        auto it = atlases_.find(r.name);
        if (r.done) r.done(it == atlases_.end() ? nullptr : &it->second);
    }
}

}  // namespace eng
