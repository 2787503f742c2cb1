/*
 * Takes the world position in OnEnable and reapplies only its y in LateUpdate, so enabling again
 * locks a new height.
 */
#include "ui/TransformLockY.h"

#include "engine/core/Transform.h"

void TransformLockY::OnEnable() { locked_ = transform().position(); }

void TransformLockY::LateUpdate() {
    eng::Vector3 p = transform().position();
    transform().set_position({p.x, locked_.y, p.z});
}
