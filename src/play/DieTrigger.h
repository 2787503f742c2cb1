#pragma once
// A death zone (a pit, a cliff edge): the player falling in fails the level,
// the can falling in is lost. Each happens once per zone and level.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

class DieTrigger : public eng::Component {
public:
    eng::Ref<eng::AudioSource> hitSound;  // none: silent
    bool isPlayerDead = false;
    bool isCanLost = false;

    void OnTriggerEnter(eng::Collider& other) override { Enter(other); }
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;

protected:
    void Enter(eng::Collider& other);

private:
    void PlayHitSound();
};
