#pragma once
// Follows the level's player on the ground plane (its x and z at height 0) and
// takes its rotation.
#include "engine/core/Component.h"

class FollowPlayer : public eng::Component {
public:
    void Update() override;
};
