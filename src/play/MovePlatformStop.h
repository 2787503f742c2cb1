#pragma once
// An end zone for a forward platform: the first moving ground to enter it
// stops its platform for good.
#include "engine/core/Component.h"

class MovePlatformStop : public eng::Component {
public:
    bool hasStopped = false;

    void OnTriggerEnter(eng::Collider& other) override;
};
