#pragma once
// One per level scene: keeps the objects of the mode being played and drops
// those of the other mode; optionally spawns the level's extra object set
// ("LevelItem_{n}" or "SimpleLevelItem_{n}").
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneSingleton.h"

class NormaLevelManager : public eng::Component, public eng::SceneSingleton<NormaLevelManager> {
public:
    bool isLoadLevelItem = false;
    std::vector<eng::Ref<eng::GameObject>> NormalLevelItem;
    std::vector<eng::Ref<eng::GameObject>> SimpleLevelItem;
    // Read by the player and the shadows.
    bool isLockX = false;
    bool isShadowOff = false;

    // Whether the scene has a level manager with isLockX set: then neither the
    // player's movement nor the can's steering changes the velocity sideways.
    static bool XLocked() { return Instance() && Instance()->isLockX; }

    void Awake() override;
    // Fields: isLoadLevelItem, NormalLevelItem, SimpleLevelItem (object paths), isLockX, isShadowOff.
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
};
