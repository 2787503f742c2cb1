#pragma once
// A jellyfish: the can bouncing on it is sent up, and any touch by the player
// or the can makes its body wobble.
#include "engine/core/Component.h"

class JellyFish : public eng::Component {
public:
    bool isBusy = false;

    void OnCollisionEnter(const eng::Collision& collision) override;
    void OnTriggerEnter(eng::Collider& other) override;

private:
    void Wobble();
};
