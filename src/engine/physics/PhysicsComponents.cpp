/*
 * Ties each physics component type to the string that names it in asset data.
 */
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterMovement.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace eng {

// The physics components, by the type names asset data uses.
void RegisterPhysicsComponents() {
    // The strings are keys into saved data, separate from the class names: a class can be renamed
    // freely, but changing its string breaks the assets that use it.
    ComponentRegistry::Register<Rigidbody>("Rigidbody");
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
    ComponentRegistry::Register<SphereCollider>("SphereCollider");
    ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider");
    ComponentRegistry::Register<MeshCollider>("MeshCollider");
    ComponentRegistry::Register<CharacterMovement>("CharacterMovement");
}

}  // namespace eng
