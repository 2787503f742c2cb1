#pragma once
// The velocities the can is launched with, each along its heading to the route.
#include "engine/math/Vector.h"

namespace CanLaunch {
using eng::Vector3;

// A kick of a free can.
inline Vector3 Kick(Vector3 moveForward) { return (moveForward + Vector3::Up()).Normalized() * 14; }
// A kick that frees the can from a trap: lower and slower.
inline Vector3 KickFromTrap(Vector3 moveForward) {
    return (moveForward + Vector3::Up() * 0.8f).Normalized() * 8.5f;
}
// The kick that comes with a jump next to the can.
inline Vector3 JumpKick(Vector3 moveForward) { return (moveForward * 0.85f + Vector3::Up()).Normalized() * 9; }
// A bomb set off by the can throws it on along the route and up.
inline Vector3 Bomb(Vector3 moveForward) {
    Vector3 h = Vector3{moveForward.x, 0, moveForward.z}.Normalized() * 10;
    return {h.x, 10, h.z};
}
}  // namespace CanLaunch
