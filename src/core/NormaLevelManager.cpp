/*
 * Load fills the flags and the two object lists from the scene data. Awake then makes the
 * component the scene's instance, requests the extra object set if asked, and destroys the objects
 * of the mode not being played.
 */
#include "core/NormaLevelManager.h"

#include "core/GameControl.h"
#include "engine/assets/Assets.h"
#include "engine/assets/JsonRead.h"
#include "engine/assets/LoadContext.h"
#include "engine/core/World.h"

void NormaLevelManager::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    isLoadLevelItem = eng::jsonread::Bool(data, "isLoadLevelItem", isLoadLevelItem);
    isLockX = eng::jsonread::Bool(data, "isLockX", isLockX);
    isShadowOff = eng::jsonread::Bool(data, "isShadowOff", isShadowOff);
    ctx.BindObjects(data, "NormalLevelItem", NormalLevelItem);
    ctx.BindObjects(data, "SimpleLevelItem", SimpleLevelItem);
}

void NormaLevelManager::Awake() {
    SetInstance(this);
    const bool simple = GameControl::IsSimpleMode();
    const GameControl* gc = GameControl::Instance();
    // Without a controller the level counts as 0; page 7 in simple mode asks for
    // "SimpleLevelItem_7".
    const int level = gc ? gc->curMapPage : 0;
    if (isLoadLevelItem) {
        const std::string key = (simple ? "SimpleLevelItem_" : "LevelItem_") + std::to_string(level);
        eng::World::Current().assets().InstantiateAsync(key, {}, {}, nullptr, nullptr);
    }
    // Simple play walks NormalLevelItem and normal play SimpleLevelItem; empty references are
    // skipped.
    for (auto& item : simple ? NormalLevelItem : SimpleLevelItem)
        if (eng::GameObject* go = item.get()) eng::GameObject::Destroy(go);
}
