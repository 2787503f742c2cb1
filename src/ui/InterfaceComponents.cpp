/*
 * Ties the interface component classes to the strings that data uses to name them.
 */
#include "ui/InterfaceComponents.h"

#include "economy/TipsBigger.h"
#include "engine/assets/ComponentRegistry.h"
#include "ui/ActiveByTurns.h"
#include "ui/AnimationScript.h"
#include "ui/AnimationScriptControl.h"
#include "ui/BackgroundCloudUI.h"
#include "ui/BetterOutline.h"
#include "ui/ButtonActiveDelay.h"
#include "ui/EmptyRaycast.h"
#include "ui/FloatText.h"
#include "ui/GameEndMoveUp.h"
#include "ui/IgnoreUiRaycastWhenInactive.h"
#include "ui/LineChart.h"
#include "ui/RandomAnimation.h"
#include "ui/ScaleAnimation.h"
#include "ui/SetActiveDelay.h"
#include "ui/TransformLockY.h"
#include "ui/UIManager.h"

// Has to run before anything looks these names up in the registry. The string is independent of
// the C++ name: after renaming a class, keep the old string, or data that still uses it no longer
// matches. A new component needs both its include above and a line here, because Register is a
// template that takes the concrete type.
void RegisterInterfaceComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<UIManager>("UIManager");
    ComponentRegistry::Register<ButtonActiveDelay>("ButtonActiveDelay");
    ComponentRegistry::Register<LineChart>("LineChart");
    ComponentRegistry::Register<ScaleAnimation>("ScaleAnimation");
    ComponentRegistry::Register<TipsBigger>("TipsBigger");
    ComponentRegistry::Register<GameEndMoveUp>("GameEndMoveUp");
    ComponentRegistry::Register<AnimationScript>("AnimationScript");
    ComponentRegistry::Register<AnimationScriptControl>("AnimationScriptControl");
    ComponentRegistry::Register<ActiveByTurns>("ActiveByTurns");
    ComponentRegistry::Register<SetActiveDelay>("SetActiveDelay");
    ComponentRegistry::Register<TransformLockY>("TransformLockY");
    ComponentRegistry::Register<FloatText>("FloatText");
    ComponentRegistry::Register<RandomAnimation>("RandomAnimation");
    ComponentRegistry::Register<EmptyRaycast>("EmptyRaycast");
    // This class is also a RaycastFilter, but it is registered like the others, by its own
    // concrete type.
    ComponentRegistry::Register<IgnoreUiRaycastWhenInactive>("IgnoreUiRaycastWhenInactive");
    ComponentRegistry::Register<BetterOutline>("BetterOutline");
    ComponentRegistry::Register<BackgroundCloudUI>("BackgroundCloudUI");
}
