#include "ui/InterfaceComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "ui/ButtonActiveDelay.h"
#include "ui/LineChart.h"
#include "ui/ScaleAnimation.h"
#include "ui/UIManager.h"

void RegisterInterfaceComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<UIManager>("UIManager");
    ComponentRegistry::Register<ButtonActiveDelay>("ButtonActiveDelay");
    ComponentRegistry::Register<LineChart>("LineChart");
    ComponentRegistry::Register<ScaleAnimation>("ScaleAnimation");
}
