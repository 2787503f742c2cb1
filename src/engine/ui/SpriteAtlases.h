#pragma once
// The sprite atlases of a world: registered in code or loaded from the data
// assets "atlases/<name>" on first use, then kept.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/ui/SpriteAtlas.h"

namespace eng {

class SpriteAtlases : public System {
public:
    void Register(SpriteAtlas atlas);
    // The atlas of that name, loading it now when needed; nullptr (logged) when
    // there is none.
    const SpriteAtlas* Get(const std::string& name);
    // Hands the atlas (or nullptr) over on a later frame, like other asset loads.
    void LoadAsync(const std::string& name, std::function<void(const SpriteAtlas*)> done);
    bool IsLoaded(const std::string& name) const { return atlases_.count(name) > 0; }

    void AfterLateUpdate() override;

private:
    std::map<std::string, SpriteAtlas> atlases_;
    struct Ready {
        int64_t frame;
        std::string name;
        std::function<void(const SpriteAtlas*)> done;
    };
    std::vector<Ready> ready_;
};

}  // namespace eng
