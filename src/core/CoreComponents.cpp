#include "core/CoreComponents.h"

#include "core/EmptySceneSkip.h"
#include "core/GameControl.h"
#include "core/NormaLevelManager.h"
#include "core/WinTrigger.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterCoreComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<GameControl>("GameControl");
    ComponentRegistry::Register<WinTrigger>("WinTrigger");
    ComponentRegistry::Register<NormaLevelManager>("NormaLevelManager");
    ComponentRegistry::Register<EmptySceneSkip>("EmptySceneSkip");
}
