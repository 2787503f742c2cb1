#pragma once
// A waypoint of the route: the player or the can passing through it drops this
// point from its own list of move targets (only this one, wherever it stands).
#include "engine/core/Component.h"

class MoveTargetTrigger : public eng::Component {
public:
    void OnTriggerEnter(eng::Collider& other) override;
};
