/*
 * Binds the render component classes to the names under which scenes and templates ask for them.
 */
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBlend.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace eng {

// Registered by name for scenes and templates; called from RegisterEngineComponents.
void RegisterRenderComponents() {
    // The strings are part of the data format: a renamed one no longer matches the scenes and
    // templates that use the old name.
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<CameraBlend>("CameraBlend");
    ComponentRegistry::Register<Light>("Light");
    ComponentRegistry::Register<LineRenderer>("LineRenderer");
    ComponentRegistry::Register<BlobShadow>("BlobShadow");
    ComponentRegistry::Register<RenderSettings>("RenderSettings");
}

}  // namespace eng
