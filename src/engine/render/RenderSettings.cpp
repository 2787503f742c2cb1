/*
 * Finds the render settings in force by searching the loaded scenes, and reads a scene's settings
 * from JSON.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>

#include "engine/assets/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {

const RenderSettings& RenderSettings::Current() {
    // Static, so that the reference handed out stays valid even when there is no world.
    static const RenderSettings defaults;
    if (!World::HasCurrent()) return defaults;
    // loadedScenes lists the active scene first, so its settings win.
    for (Scene* s : World::Current().loadedScenes())
        for (GameObject* root : s->roots()) {
            if (root->isDestroying() || !root->activeInHierarchy()) continue;
            // An object can be active while this component is switched off, so the component is
            // tested as well; the first one that passes ends the search.
            for (RenderSettings* r : root->GetComponentsInChildren<RenderSettings>(false))
                if (r->isActiveAndEnabled()) return *r;
        }
    return defaults;
}

void RenderSettings::Load(const nlohmann::json& data, LoadContext& ctx) {
    Component::Load(data, ctx);
    using namespace jsonread;
    ambientColor = Colour(data, "ambientColor", ambientColor);
    fog = Bool(data, "fog", fog);
    fogColor = Colour(data, "fogColor", fogColor);
    fogStart = Float(data, "fogStart", fogStart);
    fogEnd = Float(data, "fogEnd", fogEnd);
    shadows = Bool(data, "shadows", shadows);
    // A value such as 0.1 in the data becomes 0.25.
    renderScale = std::clamp(Float(data, "renderScale", renderScale), 0.25f, 1.0f);
}

}  // namespace eng
