/*
 * Turns parsed JSON into a gift pack, checking each part before reading it. The first bad part
 * ends the work, so the caller gets a whole pack or none, with the reason in error if that pointer
 * was given.
 */
#include "data/ItemPack.h"

#include <nlohmann/json.hpp>

std::optional<ItemPack> ItemPack::FromJson(const nlohmann::json& json, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<ItemPack> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (!json.is_object()) return fail("item pack is not an object");
    ItemPack pack;
    if (auto it = json.find("PackName"); it != json.end()) {
        if (!it->is_string()) return fail("PackName is not a text");
        pack.PackName = it->get<std::string>();
    }
    auto infos = json.find("Infos");
    // A missing list is no failure: the pack comes back with no items.
    if (infos == json.end()) return pack;
    if (!infos->is_array()) return fail("Infos is not a list");
    for (const auto& entry : *infos) {
        if (!entry.is_object()) return fail("an entry of Infos is not an object");
        ItemInfo info;
        for (auto [key, field] : {std::pair{"ItemIndex", &info.ItemIndex}, std::pair{"ItemCount", &info.ItemCount}}) {
            auto v = entry.find(key);
            if (v == entry.end() || !v->is_number_integer()) return fail(std::string(key) + " missing or not a number");
            // Read wider than int so that the range check comes before the narrowing cast;
            // 3000000000 is refused here instead of turning into another number.
            auto n = v->get<long long>();
            if (n < INT32_MIN || n > INT32_MAX) return fail(std::string(key) + " out of range");
            *field = static_cast<int>(n);
        }
        // The name is optional, and one that is not a text is ignored.
        if (auto name = entry.find("ItemName"); name != entry.end() && name->is_string())
            info.ItemName = name->get<std::string>();
        pack.Infos.push_back(std::move(info));
    }
    return pack;
}
