#pragma once
// A gift pack: a data asset listing items and counts.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

struct ItemInfo {
    int ItemIndex = 0;  // an item id
    int ItemCount = 0;
    std::string ItemName;  // for the editor only
};

struct ItemPack {
    std::string PackName;
    std::vector<ItemInfo> Infos;

    // Reads {"PackName": ..., "Infos": [{"ItemIndex", "ItemCount", "ItemName"}...]};
    // empty with a reason when the asset does not have that shape.
    static std::optional<ItemPack> FromJson(const nlohmann::json& json, std::string* error = nullptr);
};
