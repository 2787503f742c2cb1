#pragma once
// A named set of sprites. An atlas is authored as the data asset
// "atlases/<name>" (assets/data/atlases/<name>.json):
//   {"sprites": [{"name": "JumpImage", "size": [128, 128]}, ...]}
// or registered in code. A sprite is a value: its atlas, its name and its size.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Vector.h"

namespace eng {

struct Sprite {
    std::string atlas;
    std::string name;
    Vector2 size;
    bool operator==(const Sprite&) const = default;
};

class SpriteAtlas {
public:
    SpriteAtlas() = default;
    explicit SpriteAtlas(std::string name) : name_(std::move(name)) {}

    // Reads the authored form; entries without a name are skipped with a warning.
    static SpriteAtlas FromJson(std::string name, const nlohmann::json& data);

    const std::string& name() const { return name_; }
    void Add(std::string spriteName, Vector2 size) { sizes_[std::move(spriteName)] = size; }
    // None for an empty or unknown name, so the caller can fall back.
    std::optional<Sprite> GetSprite(std::string_view spriteName) const;
    size_t spriteCount() const { return sizes_.size(); }

private:
    std::string name_;
    std::map<std::string, Vector2, std::less<>> sizes_;
};

}  // namespace eng
