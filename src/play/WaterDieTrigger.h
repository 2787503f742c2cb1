#pragma once
// A death zone of water: a death zone with the fall-in-water sound that also
// counts the player's falls into water across games, for three achievements.
#include "play/DieTrigger.h"

class WaterDieTrigger : public DieTrigger {
public:
    bool wasPlayerAlive = false;

    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;
};
