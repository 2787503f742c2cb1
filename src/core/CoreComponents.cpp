/*
 * Ties the component classes of the game shell to the names under which scene data asks for them.
 * It has to run before a scene that uses one of these names is loaded.
 */
#include "core/CoreComponents.h"

#include "core/EmptySceneSkip.h"
#include "core/FPSCounter.h"
#include "core/GameControl.h"
#include "core/GameCtrl.h"
#include "core/LevelGuideControl.h"
#include "core/LogoSceneManager.h"
#include "core/MainScene.h"
#include "core/NormaLevelManager.h"
#include "core/ServerEventListener.h"
#include "core/Test.h"
#include "core/WinTrigger.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterCoreComponents() {
    using eng::ComponentRegistry;
    // The string is the lookup key and does not follow the class: after renaming a class, keep the
    // string as the scenes have it.
    ComponentRegistry::Register<GameControl>("GameControl");
    ComponentRegistry::Register<WinTrigger>("WinTrigger");
    ComponentRegistry::Register<NormaLevelManager>("NormaLevelManager");
    ComponentRegistry::Register<EmptySceneSkip>("EmptySceneSkip");
    ComponentRegistry::Register<LogoSceneManager>("LogoSceneManager");
    ComponentRegistry::Register<MainScene>("MainScene");
    ComponentRegistry::Register<LevelGuideControl>("LevelGuideControl");
    ComponentRegistry::Register<FPSCounter>("FPSCounter");
    ComponentRegistry::Register<GameCtrl>("GameCtrl");
    ComponentRegistry::Register<Test>("Test");
    ComponentRegistry::Register<GM>("GM");
    ComponentRegistry::Register<ServerEventListener>("ServerEventListener");
}
