#pragma once
// Keeps its object at the height it had when enabled: after every frame's
// updates the world y is put back, x and z stay as they were moved.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

class TransformLockY : public eng::Component {
public:
    void OnEnable() override;
    void LateUpdate() override;

private:
    eng::Vector3 locked_{};
};
