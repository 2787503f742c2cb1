#pragma once
// Pooled effects of the level, spawned by their pool name from the scene pool
// manager and given back after a while of real time.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace Effects {
// Spawns the effect and gives it back after seconds (none: it stays out). While
// the pool has not finished loading, or there is no pool manager, the effect is
// skipped and none is returned.
eng::GameObject* Play(const std::string& pool, eng::Vector3 position, eng::Quaternion rotation, float seconds,
                      eng::Transform* parent = nullptr);
}  // namespace Effects
