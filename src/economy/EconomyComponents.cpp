/*
 * Makes ShowItem known to the component registry under that name.
 */
#include "economy/EconomyComponents.h"

#include "economy/ShowItem.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterEconomyComponents() { eng::ComponentRegistry::Register<ShowItem>("ShowItem"); }
