#pragma once
// The practice course's five triggers, placed on its stage objects. Each
// reports to the course (BabyScene) and ignores everything while no attempt is
// in play.
//   PlayerHitComplete, PlayerHitFailure: volumes the character passes or fails
//     the step by entering.
//   PlayerKickComplete, CanHitComplete: on a score point; the step passes when
//     the point is hit by a kick, or by the can. Such points make no add-score sound.
//   BabySceneFailure: a volume that fails the step when the character (who then
//     stops, without its shadow) or the can (which then no longer counts as the
//     can) enters it; anything else is ignored. hitSound may be empty.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "play/ScoreItemType.h"

class PlayerHitComplete : public eng::Component {
public:
    void OnTriggerEnter(eng::Collider& other) override;
};

class PlayerHitFailure : public eng::Component {
public:
    void OnTriggerEnter(eng::Collider& other) override;
};

// The score point on the same object passes the step when it is hit the way given.
class ScorePointComplete : public eng::Component {
public:
    void Awake() override;
    void OnScoreItemHit();

protected:
    explicit ScorePointComplete(HitType wanted) : wanted_(wanted) {}

private:
    HitType wanted_;
};

class PlayerKickComplete : public ScorePointComplete {
public:
    PlayerKickComplete() : ScorePointComplete(HitType::KickTrigger) {}
};

class CanHitComplete : public ScorePointComplete {
public:
    CanHitComplete() : ScorePointComplete(HitType::CokeCan) {}
};

class BabySceneFailure : public eng::Component {
public:
    eng::Ref<eng::AudioSource> hitSound;  // none: silent

    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
    void RemapRefs(const eng::RefRemap& m) override;
    void OnTriggerEnter(eng::Collider& other) override;

private:
    void PlayHitSound();
};
