// Writes a fresh save in the data folder ($COLAKICK_DATA_DIR) for a player who
// already carries colas and has been through the practice course (so the map's
// first-time prompt does not start it), so window tests can walk from the hub
// into a level. Further ID:COUNT arguments put those items into the backpack,
// coins:N gives the character N coins, hearts:N N hearts (1 to 13), recipe:K
// teaches the recipe of kind K and level:N unlocks the levels up to N in both
// modes.
//   seed_save [COLA_ID [COUNT [ID:COUNT | coins:N | hearts:N | recipe:K | level:N ...]]]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/GameBoot.h"
#include "data/GameData.h"
#include "data/GameSettings.h"
#include "data/ItemId.h"
#include "data/ItemList.h"
#include "data/ItemRecord.h"
#include "data/RecipeInfo.h"
#include "data/SaveLoadManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

int main(int argc, char** argv) {
    int colaId = argc > 1 ? std::atoi(argv[1]) : 1001000;
    int count = argc > 2 ? std::atoi(argv[2]) : 5;
    ItemRecord cola = ItemRecord::CreateItem(colaId, count);
    if (!ItemId::IsCola(colaId) || count < 1) {
        std::fprintf(stderr, "seed_save: %d is not a cola id, or the count is below 1\n", colaId);
        return 2;
    }
    eng::World world;
    GameBoot::RegisterComponents();
    auto* saves = eng::GameObject::Create("Boot")->AddComponent<SaveLoadManager>();
    saves->NewGame();
    ItemList::AddMerged(GameData::Get().SelfItems, cola, count);
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        const size_t colon = arg.find(':');
        const int id = std::atoi(arg.substr(0, colon).c_str());
        const int pieces = colon == std::string::npos ? 0 : std::atoi(arg.substr(colon + 1).c_str());
        if (arg.rfind("coins:", 0) == 0 && pieces >= 0) {
            if (CharacterInfo* c = GameData::Get().CurrentCharacter()) c->Coins = pieces;
            continue;
        }
        if (arg.rfind("hearts:", 0) == 0 && pieces >= 1 && pieces <= 13) {
            if (CharacterInfo* c = GameData::Get().CurrentCharacter()) c->Hearts = pieces;
            continue;
        }
        if (arg.rfind("level:", 0) == 0 && pieces >= 0) {
            for (auto& [levelId, level] : GameData::Get().Levels)
                if (levelId <= pieces) level.Unlocked = level.SimpleUnlocked = 1;
            continue;
        }
        if (arg.rfind("recipe:", 0) == 0) {
            std::optional<RecipeInfo> recipe = RecipeInfo::NewRecipe(pieces);
            if (!recipe) {
                std::fprintf(stderr, "seed_save: %s is not a recipe kind\n", arg.c_str());
                return 2;
            }
            GameData::Get().Recipes.push_back(*recipe);
            continue;
        }
        if (!ItemRecord::IsKnownId(id) || pieces < 1) {
            std::fprintf(stderr, "seed_save: %s is not ID:COUNT of a known item\n", arg.c_str());
            return 2;
        }
        ItemList::AddMerged(GameData::Get().PackageItems, ItemRecord::CreateItem(id, pieces), pieces);
    }
    // A carried cola raises the character's maximum energy, as carrying it in the game does.
    if (CharacterInfo* c = GameData::Get().CurrentCharacter()) c->MaxEnergy += cola.Energy;
    GameSettings::LoadAllSettings();  // makes the settings file
    // ... and who has been through the practice course and seen the level guides.
    GameSettings::Get().FirstGuide.BabySceneDone = 1;
    GameSettings::Get().LevelGuide.assign(16, 1);
    GameSettings::Get().SimpleLevelGuide.assign(16, 1);
    if (!saves->SaveSelfItems() || !saves->SavePackageItems() || !saves->SaveRecipes() || !saves->SavePlayerData() ||
        !saves->SaveLevelData() || !GameSettings::SaveFirstGuide() || !GameSettings::SaveLevelGuides()) {
        std::fprintf(stderr, "seed_save: the save could not be written\n");
        return 1;
    }
    std::printf("seed_save: new game carrying %d x %s\n", count, cola.Name.c_str());
    return 0;
}
