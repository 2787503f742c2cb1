/*
 * Ties three component types to the text names under which the registry knows them; renaming a
 * class does not change its text.
 */
#include "data/DataComponents.h"

#include "data/DontDestroyControl.h"
#include "data/OnEnableAction.h"
#include "data/SaveLoadManager.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterDataComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<SaveLoadManager>("SaveLoadManager");
    ComponentRegistry::Register<DontDestroyControl>("DontDestroyControl");
    ComponentRegistry::Register<OnEnableAction>("OnEnableAction");
}
