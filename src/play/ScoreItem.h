#pragma once
// A pickup or hazard of the level: red jewels and hearts to collect; bombs,
// viruses and traps to avoid or to set off with the can; cups. It can be
// touched by the player, hit by the flying can or kicked, and the way it was
// hit decides its effect: taken with the can or a kick it is worth 5 more.
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "play/ScoreItemType.h"

class CanItem;

class ScoreItem : public eng::Component {
public:
    int addScore = 10;
    int addHeart = 0;  // hearts given (negative: taken)
    ScoreItemType itemType = ScoreItemType::None;
    bool isHit = false;  // scored: it no longer reacts
    HitType lastHitType = HitType::Player;
    bool isHitPending = false;
    std::function<void()> OnHit;  // once, when a hit is scored
    bool isDestroy = true;        // on removal destroy the object, else only deactivate it
    eng::Vector3 origChildScale{1, 1, 1};
    eng::Quaternion origChildRotation;
    bool isPlayAddScoreSound = true;

    // The score a hit is worth, or none when the hit is cancelled (a kicked bomb or trap).
    static std::optional<int> ScoreFor(ScoreItemType kind, HitType how, int addScore);

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnDestroy() override;
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;

    void Hit(HitType how);
    void RemoveSelf();
    // Armed again, as it was at the start.
    void ResetItem();

    void PlayStarEffect();
    void PlayGoodEffect();
    void PlayHeartEffect();
    void PlayBombEffect();
    void PlayVirusEffect();
    void PlayTrapEffect();

private:
    eng::Routine HitRoutine(float delay);
    void Effect(const char* pool, float seconds, eng::Vector3 offset = {});
    // Runs the kind's effect of a hit; false when the hit is cancelled.
    bool Apply(HitType how);
    void ShrinkAway();
    void LaunchCan(CanItem& can);
    void CatchCan(CanItem& can);
    void Infect();
    void PlayTrapAnimation();
    eng::Transform* FirstChild() const;
};
