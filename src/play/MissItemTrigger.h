#pragma once
// A zone behind or beside the route: the can entering it counts as missed
// (the controller warns once per level).
#include "engine/core/Component.h"

class MissItemTrigger : public eng::Component {
public:
    void OnTriggerEnter(eng::Collider& other) override;
};
