#pragma once
// A learned recipe.
#include <optional>
#include <string>

struct RecipeInfo {
    int Kind = 0;      // 0 home-made cola, 1 dye, 2 multi-colour dye
    int SpriteId = 0;  // picture of the product
    std::string Name;
    bool operator==(const RecipeInfo&) const = default;

    // Kinds 0 to 2; none for any other.
    static std::optional<RecipeInfo> NewRecipe(int kind);
};
