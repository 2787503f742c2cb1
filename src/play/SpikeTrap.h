#pragma once
// Spikes: the first touch by the player costs two hearts; later touches nothing.
#include "engine/core/Component.h"

class SpikeTrap : public eng::Component {
public:
    static constexpr int kDamage = 2;
    bool hasHit = false;

    void OnTriggerEnter(eng::Collider& other) override;
};
