/*
 * Turns authored atlas data into a map from sprite name to size and answers lookups from it by
 * value. Data without a sprite list gives an empty atlas that still carries its name.
 */
#include "engine/ui/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "engine/assets/JsonRead.h"
#include "engine/core/Log.h"

namespace eng {

SpriteAtlas SpriteAtlas::FromJson(std::string name, const nlohmann::json& data) {
    SpriteAtlas atlas(std::move(name));
    auto sprites = data.is_object() ? data.find("sprites") : data.end();
    if (!data.is_object() || sprites == data.end() || !sprites->is_array()) {
        Log::Warning("sprite atlas " + atlas.name_ + " has no 'sprites' list");
        return atlas;
    }
    for (const auto& s : *sprites) {
        std::string spriteName = jsonread::String(s, "name");
        if (spriteName.empty()) {
            Log::Warning("sprite atlas " + atlas.name_ + ": a sprite has no name");
            continue;
        }
        // Add overwrites, so when a name appears twice the later entry's size wins.
        atlas.Add(std::move(spriteName), jsonread::Vec2(s, "size", {}));
    }
    return atlas;
}

std::optional<Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const {
    auto it = sizes_.find(spriteName);
    if (spriteName.empty() || it == sizes_.end()) return std::nullopt;
    // The name is copied from the stored key, so the sprite does not depend on the caller's view.
    return Sprite{name_, it->first, it->second};
}

}  // namespace eng
