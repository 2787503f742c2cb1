/*
 * Makes the two net components known to the engine's registry, each under its class name as text.
 */
#include "net/NetComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "net/CommonLoginBehavior.h"
#include "net/ServerConnection.h"

void RegisterNetComponents() {
    eng::ComponentRegistry::Register<ServerConnection>("ServerConnection");
    eng::ComponentRegistry::Register<CommonLoginBehavior>("CommonLoginBehavior");
}
