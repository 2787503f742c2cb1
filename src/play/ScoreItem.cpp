/*
 * Runs level items that react to the player, the can or a kick. Hit records how the item was taken
 * and starts HitRoutine, which waits briefly, lets Apply carry out the effects, then adds the
 * score and marks the item as used. isHitPending stops a second routine from starting during the
 * wait, and isHit shuts out hits after it. ResetItem clears both so that a deactivated item can be
 * used again.
 */
#include "play/ScoreItem.h"

#include <string>

#include "core/GameControl.h"
#include "engine/anim/Animator.h"
#include "engine/assets/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "play/CanItem.h"
#include "play/CanLaunch.h"
#include "play/Effects.h"
#include "play/GameSound.h"
#include "play/Player.h"

using eng::Vector3;

namespace {
// Takes a pointer to a GameSound member, so callers can name a sound without first checking that
// the instance exists.
void PlayEffectSound(GameSound::Source GameSound::* which) {
    if (GameSound* s = GameSound::Instance()) s->PlaySound((s->*which).get(), true, 1);
}

Player* LevelPlayer() { return GameControl::curPlayer.get(); }

CanItem* LevelCan() {
    eng::GameObject* can = GameControl::curCanObject.get();
    return can ? can->GetComponent<CanItem>() : nullptr;
}
}  // namespace

// An empty result means the hit does not count at all, which differs from a score of 0.
std::optional<int> ScoreItem::ScoreFor(ScoreItemType kind, HitType how, int addScore) {
    const bool byPlayer = how == HitType::Player;
    switch (kind) {
        case ScoreItemType::RedJewel:
        // A can or kick earns 5 extra: with addScore 10, a touch gives 10 and a can hit gives 15.
        case ScoreItemType::Heart: return byPlayer ? addScore : addScore + 5;
        case ScoreItemType::Bomb:
        case ScoreItemType::Trap:
            if (how == HitType::KickTrigger) return std::nullopt;
            return addScore;
        case ScoreItemType::Virus:
        case ScoreItemType::Cup:
        case ScoreItemType::None: return addScore;
    }
    return addScore;
}

void ScoreItem::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    using namespace eng::jsonread;
    addScore = Int(data, "addScore", addScore);
    addHeart = Int(data, "addHeart", addHeart);
    itemType = static_cast<ScoreItemType>(Int(data, "itemType", static_cast<int>(itemType)));
    isDestroy = Bool(data, "isDestroy", isDestroy);
    isPlayAddScoreSound = Bool(data, "isPlayAddScoreSound", isPlayAddScoreSound);
}

eng::Transform* ScoreItem::FirstChild() const { return transform().GetChild(0); }

void ScoreItem::Awake() {
    // ShrinkAway scales this child down to zero, so its original scale is kept for ResetItem.
    if (eng::Transform* child = FirstChild()) {
        origChildScale = child->localScale();
        origChildRotation = child->localRotation();
    }
}

void ScoreItem::Start() {
    if (addScore < 1) return;
    // The total includes the 5 extra points, the most a jewel or heart can give: an item worth 10
    // adds 15.
    if (GameControl* gc = GameControl::Instance()) gc->levelTotalScore += addScore + 5;
}

// Reports touches by the player and the can only; a KickTrigger hit has to come from a direct call
// to Hit.
void ScoreItem::OnTriggerEnter(eng::Collider& other) {
    if (other.CompareTag("Player"))
        Hit(HitType::Player);
    else if (other.CompareTag("CokeCan"))
        Hit(HitType::CokeCan);
}

void ScoreItem::OnDestroy() {
    if (itemType != ScoreItemType::RedJewel) return;
    GameControl* gc = GameControl::Instance();
    if (!gc) return;
    // The count is made on destruction, not at the moment of the hit, so the last recorded hit
    // type picks the counter.
    switch (lastHitType) {
        case HitType::Player: ++gc->PlayerHitCount; break;
        case HitType::CokeCan: ++gc->CokeCanHitCount; break;
        case HitType::KickTrigger: ++gc->KickHitCount; break;
    }
}

void ScoreItem::Hit(HitType how) {
    if (isHit) return;
    // Once the can or a kick has hit it, a later touch does not change how it was taken.
    if (lastHitType == HitType::Player) lastHitType = how;
    // Tested after lastHitType is updated, so a hit during the wait can still change how the item
    // counts as taken without starting a second routine.
    if (isHitPending) return;
    // The 0.12 second wait gives the can or a kick time to claim a jewel the player touched first.
    // If the player touches it at 0 and the can at 0.05, it counts as a can hit and earns the
    // extra 5.
    const bool touchedJewel = how == HitType::Player && itemType == ScoreItemType::RedJewel;
    StartRoutine(HitRoutine(touchedJewel ? 0.12f : 0));
}

eng::Routine ScoreItem::HitRoutine(float delay) {
    isHitPending = true;
    if (delay > 0)
        co_await eng::Wait::Seconds(delay);
    else
        co_await eng::Wait::NextFrame();
    // Read after the wait, because another hit may have changed it meanwhile.
    const HitType how = lastHitType;
    if (!Apply(how)) {
        // A kicked bomb or trap stays armed, and forgets the kick so it can still go off.
        isHitPending = false;
        lastHitType = HitType::Player;
        co_return;
    }
    // Apply has already turned down the kicked bombs and traps for which ScoreFor has no value.
    // The two must agree on which hits are refused.
    const int score = ScoreFor(itemType, how, addScore).value_or(0);
    if (score > 0)
        if (Player* p = LevelPlayer()) p->AddScore(score, isPlayAddScoreSound);
    isHit = true;
    // Stops further triggers from an item that stays in the scene, such as a sprung trap;
    // ResetItem turns the collider back on.
    if (auto* c = GetComponent<eng::Collider>()) c->set_enabled(false);
    if (OnHit) OnHit();
}

// Returns false only for a kicked bomb or trap, before any effect has run, so the caller can rearm
// the item.
bool ScoreItem::Apply(HitType how) {
    Player* player = LevelPlayer();
    switch (itemType) {
        case ScoreItemType::RedJewel:
            if (player) player->AddJewel(1);
            if (how == HitType::Player) {
                // A touched jewel shrinks first and is removed when the tween ends; one hit by the
                // can or a kick goes at once.
                ShrinkAway();
                PlayStarEffect();
            } else {
                eng::Log::Info(how == HitType::CokeCan ? "罐子得分" : "踢中得分");
                PlayGoodEffect();
                RemoveSelf();
                if (how == HitType::CokeCan) PlayEffectSound(&GameSound::explodeSound);
            }
            return true;
        case ScoreItemType::Heart:
            if (player) player->ChangeHearts(addHeart);
            PlayHeartEffect();
            RemoveSelf();
            if (how == HitType::CokeCan) PlayEffectSound(&GameSound::explodeSound);
            return true;
        case ScoreItemType::Bomb:
            if (how == HitType::KickTrigger) return false;
            if (how == HitType::Player) {
                if (player) player->ChangeHearts(addHeart);
            } else {
                // Kicks have already returned, so this branch is for the can alone.
                if (CanItem* can = LevelCan()) LaunchCan(*can);
                if (player) player->lastKickTime = eng::Time::time();
                eng::Log::Info("爆炸");
            }
            PlayBombEffect();
            PlayEffectSound(&GameSound::bombSound);
            RemoveSelf();
            return true;
        case ScoreItemType::Virus:
            PlayEffectSound(&GameSound::explodeSound);
            RemoveSelf();
            Infect();
            PlayVirusEffect();
            return true;
        case ScoreItemType::Trap:
            if (how == HitType::KickTrigger) return false;
            // Unlike a bomb, the trap is not removed: a caught can becomes its child and would go
            // with it.
            PlayTrapAnimation();
            if (how == HitType::Player) {
                if (player) player->ChangeHearts(addHeart);
            } else if (CanItem* can = LevelCan()) {
                CatchCan(*can);
                eng::Log::Info("固定");
            }
            PlayTrapEffect();
            return true;
        case ScoreItemType::Cup:
        // No effects of their own, but the hit is accepted, so these items still score and call
        // OnHit.
        case ScoreItemType::None: return true;
    }
    return true;
}

void ScoreItem::ShrinkAway() {
    eng::Transform* child = FirstChild();
    if (!child) {
        RemoveSelf();
        return;
    }
    // The item may be destroyed during the 0.7 second tween, so the callback checks a Ref before
    // using it.
    eng::Ref<ScoreItem> self = this;
    eng::Tweens::Scale(*child, Vector3::Zero(), 0.7f).OnComplete([self] {
        if (self) self->RemoveSelf();
    });
}

void ScoreItem::LaunchCan(CanItem& can) {
    eng::Rigidbody* body = can.body.get();
    // A can held in a trap is kinematic, so a bomb neither moves nor frees it.
    if (!body || body->isKinematic()) return;
    // The can is put at the bomb and set upright before it gets its velocity, so the launch starts
    // from the same place and pose however it was hit.
    body->Teleport(transform().position());
    can.ResetUpright();
    body->set_velocity(CanLaunch::Bomb(can.moveForward));
}

void ScoreItem::CatchCan(CanItem& can) {
    can.isInTrap = true;
    if (eng::Rigidbody* body = can.body.get()) {
        // Takes the can out of the physics simulation, so gravity and collisions no longer move it
        // off the trap.
        body->set_isKinematic(true);
        body->set_collisionDetectionMode(eng::CollisionDetectionMode::Discrete);
        body->set_velocity(Vector3::Zero());
    }
    can.transform().SetParent(&transform(), true);
    // Set after parenting and in world space: a trap at height 1 holds the can at 1.5.
    can.transform().set_position(transform().position() + Vector3::Up() * 0.5f);
    can.ResetUpright();
}

void ScoreItem::Infect() {
    const int mask = eng::Layers::Mask(eng::Layers::NameToLayer("Player")) |
                     eng::Layers::Mask(eng::Layers::NameToLayer("CokeCan"));
    for (eng::Collider* c : eng::Physics::OverlapSphere(transform().position(), 1.5f, mask)) {
        if (!c->CompareTag("Player")) continue;
        // The collider may sit on a child object, so the Player component is looked for up the
        // hierarchy.
        if (Player* p = c->gameObject().GetComponentInParent<Player>()) p->ChangeHearts(addHeart);
        if (GameControl* gc = GameControl::Instance()) {
            gc->SetMood(Mood::Ill);
            gc->ShowPlayMood(Mood::Ill);
        }
        // Stops at the first collider tagged Player, so a player with several colliders has the
        // hearts changed only once.
        return;
    }
}

void ScoreItem::PlayTrapAnimation() {
    if (auto* anim = gameObject().GetComponentInChildren<eng::Animator>()) anim->Play("Start");
    PlayEffectSound(&GameSound::trapSound);
}

void ScoreItem::RemoveSelf() {
    // Only a deactivated item can come back through ResetItem.
    if (isDestroy)
        eng::GameObject::Destroy(&gameObject());
    else
        gameObject().SetActive(false);
}

void ScoreItem::ResetItem() {
    if (eng::Transform* child = FirstChild()) {
        child->set_localScale(origChildScale);
        child->set_localRotation(origChildRotation);
        // The position is not remembered in Awake; the child goes back to its parent's origin.
        child->set_localPosition(Vector3::Zero());
    }
    gameObject().SetActive(true);
    if (auto* c = GetComponent<eng::Collider>()) c->set_enabled(true);
    isHit = false;
    lastHitType = HitType::Player;
    isHitPending = false;
}

void ScoreItem::Effect(const char* pool, float seconds, Vector3 offset) {
    // The offset is added in world axes and the rotation is identity, so a tilted item does not
    // tilt its effect.
    Effects::Play(pool, transform().position() + offset, eng::Quaternion::Identity(), seconds);
}

void ScoreItem::PlayStarEffect() { Effect("Effect/StarEffect_1", 2); }
void ScoreItem::PlayGoodEffect() { Effect("Effect/GoodEffect", 2); }
void ScoreItem::PlayHeartEffect() { Effect("Effect/HeartEffect", 2); }
void ScoreItem::PlayBombEffect() { Effect("Effect/BombEffect", 2); }
void ScoreItem::PlayVirusEffect() { Effect("Effect/VirusEffect", 3); }
void ScoreItem::PlayTrapEffect() { Effect("Effect/TrapEffect", 3, Vector3::Up()); }
