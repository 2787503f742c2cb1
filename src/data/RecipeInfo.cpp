/*
 * Maps a stored kind to its full recipe through a fixed table.
 */
#include "data/RecipeInfo.h"

std::optional<RecipeInfo> RecipeInfo::NewRecipe(int kind) {
    switch (kind) {
        case 0: return RecipeInfo{0, 1000000, "自制可乐"};
        case 1: return RecipeInfo{1, 2000301, "染色剂"};
        case 2: return RecipeInfo{2, 2000300, "百变染色剂"};
        default: return std::nullopt;
    }
}
