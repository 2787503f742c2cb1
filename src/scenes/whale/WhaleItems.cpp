/*
 * Turns trigger contacts in the whale half into points, hearts, boosts and entries in the whale's
 * eat lists. An edible object first becomes a target through the finder, then moves to the eaten
 * list when the mouth touches it, and PlayerWhale destroys it later in the bite. Contacts with the
 * whale are recognised by the tag on the collider's attached rigidbody, so a child collider counts
 * as the whale. Each item that scores or hurts keeps a flag that lets it take effect once.
 */
#include "scenes/whale/WhaleItems.h"

#include "core/GameControl.h"
#include "engine/assets/FieldRead.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "play/Effects.h"
#include "play/GameSound.h"
#include "play/Player.h"
#include "scenes/whale/PlayerWhale.h"
#include "scenes/whale/WhaleSceneManager.h"

namespace {

// Points of zero or less are left out here just as in Score, so the total and the player's score
// follow the same rule.
void AddToLevelTotal(int points) {
    if (points <= 0) return;
    if (GameControl* gc = GameControl::Instance()) gc->levelTotalScore += points;
}

void Score(int points) {
    if (points <= 0) return;
    if (Player* p = GameControl::curPlayer.get()) p->AddScore(points, true);
}

// The whale whose body the collider belongs to, or none.
PlayerWhale* WhaleBody(const eng::Collider& other) {
    eng::Rigidbody* body = other.attachedRigidbody();
    if (!body || !body->CompareTag("PlayerWhale")) return nullptr;
    return body->gameObject().GetComponent<PlayerWhale>();
}

// Tests the tag alone. Scoring and damage therefore go ahead even when the tagged body carries no
// PlayerWhale; only the steps that need the component are skipped.
bool IsWhaleBody(const eng::Collider& other) {
    eng::Rigidbody* body = other.attachedRigidbody();
    return body && body->CompareTag("PlayerWhale");
}

}  // namespace

void WhaleEatItem::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    eng::FieldRead(data, ctx, "WhaleEatItem").Int("addScore", addScore);
}

void WhaleEatItem::Start() { AddToLevelTotal(addScore); }

void WhaleEatItem::OnTriggerEnter(eng::Collider& other) {
    if (eaten) return;
    if (IsWhaleBody(other)) {
        // The tagged body may have other colliders; touching one of those neither scores nor marks
        // the item as a target.
        if (other.gameObject().name() != "Eat") return;  // only the mouth eats
        Score(addScore);
        // This flag, tested first on entry, is what prevents a second score while the object waits
        // to be destroyed.
        eaten = true;
        if (PlayerWhale* whale = WhaleBody(other)) {
            PlayerWhale::AddOnce(whale->eatList, &gameObject());
            // Off the target list, the item no longer holds the mouth open by itself; other
            // targets still do.
            PlayerWhale::Remove(whale->eatTargetList, &gameObject());
        }
        set_enabled(false);
        return;
    }
    if (other.gameObject().name() != "WhaleFind") return;
    if (PlayerWhale* whale = other.gameObject().GetComponentInParent<PlayerWhale>())
        PlayerWhale::AddOnce(whale->eatTargetList, &gameObject());
}

void WhaleEatItem::OnTriggerExit(eng::Collider& other) {
    if (other.gameObject().name() != "WhaleFind") return;
    if (PlayerWhale* whale = other.gameObject().GetComponentInParent<PlayerWhale>())
        PlayerWhale::Remove(whale->eatTargetList, &gameObject());
}

void WhaleEatJellyFish::Awake() { animator = gameObject().GetComponentInChildren<eng::Animator>(true); }

void WhaleEatJellyFish::Update() {
    const PlayerWhale* whale = PlayerWhale::Instance();
    if (!whale) return;
    offset = whale->transform().position() - transform().position();
    if (offset.Magnitude() > kNoticeDistance) return;
    const eng::Vector3 away = offset.Normalized() * -1.0f;
    const eng::Vector3 up = eng::Vector3::Lerp(transform().up(), away, eng::Time::deltaTime());
    transform().set_rotation(eng::Quaternion::FromToRotation(eng::Vector3::Up(), up));
    if (eng::Animator* a = animator.get()) a->SetTrigger("Float");
}

void PlayerWhaleTarget::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    eng::FieldRead(data, ctx, "PlayerWhaleTarget").Int("addScore", addScore);
}

void PlayerWhaleTarget::Start() { AddToLevelTotal(addScore); }

void PlayerWhaleTarget::OnTriggerEnter(eng::Collider& other) {
    if (used || !IsWhaleBody(other)) return;
    used = true;
    Score(addScore);
    // The clock is set, not added to: a target hit with 4 s left gives 10 s again, not 14.
    if (PlayerWhale* whale = WhaleBody(other)) whale->boostTime = PlayerWhale::kBoostTime;
    eng::GameObject::Destroy(&gameObject());
}

void WhaleBomb::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    eng::FieldRead(data, ctx, "WhaleBomb").Int("addHeart", addHeart);
}

void WhaleBomb::OnTriggerEnter(eng::Collider& other) {
    if (exploded || !IsWhaleBody(other)) return;
    exploded = true;
    eng::GameObject::Destroy(&gameObject());
    // The amount is signed: the default of -3 takes three hearts, and a positive value would give
    // some.
    if (Player* p = GameControl::curPlayer.get()) p->ChangeHearts(addHeart);
    // Explode still reads this object's position after Destroy was called, so it relies on the
    // removal not being immediate.
    Explode();
}

void WhaleBomb::Explode() {
    Effects::Play(kEffect, transform().position(), eng::Quaternion::Identity(), kEffectTime);
    const WhaleSceneManager* scene = WhaleSceneManager::Instance();
    if (GameSound* gs = GameSound::Instance()) gs->PlaySound(scene ? scene->boomSound.get() : nullptr, true, 1);
}

// Looks for the item on the other collider's rigidbody object, and for the whale among this
// object's parents. An edible without a rigidbody is passed over here and has to report itself
// through WhaleEatItem.
void EatTargetTrigger::OnTriggerEnter(eng::Collider& other) {
    eng::Rigidbody* body = other.attachedRigidbody();
    if (!body || !body->gameObject().GetComponent<WhaleEatItem>()) return;
    // Kept after the object leaves; the exit handler clears only the target list.
    lastSeen = &body->gameObject();
    if (PlayerWhale* whale = gameObject().GetComponentInParent<PlayerWhale>())
        PlayerWhale::AddOnce(whale->eatTargetList, &body->gameObject());
}

void EatTargetTrigger::OnTriggerExit(eng::Collider& other) {
    eng::Rigidbody* body = other.attachedRigidbody();
    if (!body || !body->gameObject().GetComponent<WhaleEatItem>()) return;
    if (PlayerWhale* whale = gameObject().GetComponentInParent<PlayerWhale>())
        PlayerWhale::Remove(whale->eatTargetList, &body->gameObject());
}
