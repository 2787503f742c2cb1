/*
 * Binds the music control named in the data; without one, showing or hiding the object switches
 * nothing.
 */
#include "play/MainSceneBGMMonitor.h"

#include "engine/assets/LoadContext.h"

void MainSceneBGMMonitor::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    ctx.BindComponent(data, "control", control);
}
