#pragma once
// Registers the physics components under their type names for asset data.
namespace eng {

void RegisterPhysicsComponents();

}  // namespace eng
