#pragma once
// The showcase copy of the character in the hub: its footstep animation event
// has nothing to do.
#include "engine/core/Component.h"

class PlayerShow : public eng::Component {
public:
    void Awake() override;
};
