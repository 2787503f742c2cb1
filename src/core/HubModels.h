#pragma once
// The hub's 3D model groups: one shows at a time, matching the open panel. The
// hub scene hands the groups over each time it loads; while a level is shown
// they read as none and nothing happens.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

enum class ModelGroup { Default = 0, Package = 1, Store = 2, Machine = 3, oil = 4 };

class HubModels {
public:
    eng::Ref<eng::GameObject> defaultModles, packageModles, storeModles, machineModles, oilModle;
    // The shopkeeper fish of the store group.
    eng::Ref<eng::Animator> storeFish;

    // Shows exactly the group's objects; a value outside the enum changes nothing.
    void ShowModelGroup(ModelGroup group);
    // What closing the map, backpack, store or cola machine panel gives back.
    void ShowDefaultModels() { ShowModelGroup(ModelGroup::Default); }
};
