/*
 * Copies vectors and quaternions component by component between engine and Bullet types, with no
 * change of axes or units.
 */
#pragma once
// Conversions between the engine's math types and Bullet's.
#include <LinearMath/btTransform.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace eng::bt {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform Pose(Vector3 position, Quaternion rotation) {
    // Normalising first turns a near-zero quaternion into the identity, so Bullet gets a valid
    // rotation.
    return btTransform(ToBt(rotation.Normalized()), ToBt(position));
}

}  // namespace eng::bt
