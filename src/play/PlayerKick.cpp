/*
 * Turns button input into kicks and jumps. TryKick starts the animation and switches the kick zone
 * on; the launch or hit happens when KickTargets goes over what the zone has collected. A launch
 * stamps lastKickTime, which PressJump reads to decide whether the jump also pushes the can. That
 * push finds the can with a physics box query and does not use the zone.
 */
#include "play/PlayerKick.h"

#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "play/CanItem.h"
#include "play/CanLaunch.h"
#include "play/Effects.h"
#include "play/GameSound.h"
#include "play/KickTrigger.h"
#include "play/Player.h"
#include "play/PlayerCharacterController.h"
#include "play/ScoreItem.h"
#include "ui/UIManager.h"

using eng::Vector3;

namespace {
// Time after a launching kick in which a jump does not kick the can again.
constexpr float kJumpKickPause = 0.75f;

// The source is passed as a member pointer, so GameSound is looked up only here, after the
// player's sound flag has been checked.
void PlayHitSound(const Player& player, GameSound::Source GameSound::* which) {
    if (!player.isKickSoundPlay) return;
    if (GameSound* s = GameSound::Instance()) s->PlaySound((s->*which).get(), true, 1);
}

// Returns false only when there is no body, which makes the caller skip the effect and sound. A
// free can is launched directly; a kinematic one is launched only out of a trap.
bool KickCan(Player& player, eng::GameObject& canObject) {
    CanItem* can = canObject.GetComponent<CanItem>();
    eng::Rigidbody* body = can ? can->body.get() : canObject.GetComponent<eng::Rigidbody>();
    if (!body) return false;
    body->set_velocity(Vector3::Zero());
    if (!body->isKinematic()) {
        if (can) can->ResetUpright();
        body->set_velocity(CanLaunch::Kick(can ? can->moveForward : Vector3{}));
        player.lastKickTime = eng::Time::time();
    } else if (can && can->isInTrap) {
        // A trapped can is released first, off its parent, upright and no longer kinematic, and
        // only then given its launch speed.
        canObject.transform().SetParent(nullptr, true);
        can->ResetUpright();
        body->set_isKinematic(false);
        body->set_collisionDetectionMode(eng::CollisionDetectionMode::ContinuousDynamic);
        body->set_velocity(CanLaunch::KickFromTrap(can->moveForward));
        player.lastKickTime = eng::Time::time();
    }
    return true;
}
}  // namespace

eng::Routine PlayerKick::KickRepeat(Player& player) {
    // Once touch is blocked the loop ends for good and needs a new start. TryKick limits the rate
    // itself, so a call each frame is not a kick each frame.
    while (!UIManager::IsTouchBlocked()) {
        TryKick(player);
        co_await eng::Wait::NextFrame();
    }
}

void PlayerKick::TryKick(Player& player) {
    const float now = eng::Time::time();
    // With the 0.4 s interval a kick at 10.0 allows the next at 10.4. The start value is minus
    // infinity, so the first kick never waits.
    if (!player.HasControl || now < player.kickStartTime + player.kickInterval) return;
    const eng::AnimatorStateInfo state = player.CurrentState();
    if (state.IsName("Kick") || state.IsTag("NoAction")) return;
    player.SetAnimBool("Kick", true);
    eng::Transform& t = player.transform();
    if (player.isGrounded() && !player.isOnFish)
        Effects::Play("Effect/KickSmokeEffect", t.position() - t.forward() * 0.3f, t.rotation(), 1, &t);
    player.SetKickTrigger(1);
    player.kickStartTime = now;
}

void PlayerKick::KickTargets(Player& player) {
    KickTrigger* zone = player.kickTrigger.get();
    if (!zone) return;
    // Switching the zone off empties its list, so the kick works on a snapshot
    // and switches the zone off once, after every entry has been visited.
    const std::vector<eng::Ref<eng::GameObject>> targets = zone->targetList;
    // Returning here leaves the zone on, so a kick that has met nothing yet can still connect on a
    // later call.
    if (targets.empty()) return;
    eng::Transform& t = player.transform();
    for (const auto& ref : targets) {
        eng::GameObject* target = ref.get();
        if (!target) continue;
        if (target->CompareTag("CokeCan")) {
            if (!KickCan(player, *target)) continue;
            Effects::Play("Effect/KickHitEffect", t.position() + t.forward() + Vector3::Up(),
                          eng::Quaternion::Identity(), 1, &t);
            PlayHitSound(player, &GameSound::cokeCanHitSound);
        } else if (target->CompareTag("ScoreItem")) {
            if (auto* item = target->GetComponent<ScoreItem>()) item->Hit(HitType::KickTrigger);
            const Vector3 at = target->transform().position();
            const Vector3 d = t.position() - at;
            // The effect sits off the item toward the player by a fifth of the squared distance:
            // 0.2 at 1 unit, 0.8 at 2 units.
            Effects::Play("Effect/KickHitEffect", at + d * (d.Magnitude() * 0.2f), eng::Quaternion::Identity(), 1);
            PlayHitSound(player, &GameSound::kickSound);
        }
    }
    player.SetKickTrigger(0);
}

void PlayerKick::PressJump(Player& player) {
    PlayerCharacterController* pcc = player.PCC.get();
    if (!pcc) return;
    const eng::AnimatorStateInfo state = player.CurrentState();
    if (state.IsTag("NoAction") || state.IsName("Jump") || !player.HasControl) {
        // A refused press also withdraws any jump request still standing.
        pcc->set_jump(false);
        return;
    }
    pcc->set_jump(true);
    // A launch at 10.0 holds the push back until 10.75; the jump itself goes ahead either way.
    if (player.lastKickTime <= eng::Time::time() - kJumpKickPause) JumpKick(player);
}

void PlayerKick::JumpKick(Player& player) {
    eng::Transform& t = player.transform();
    const Vector3 centre = t.position() + t.forward() * 0.5f + Vector3::Up() * 0.25f;
    const int mask = eng::Layers::Mask(eng::Layers::NameToLayer("CokeCan"));
    for (eng::Collider* c : eng::Physics::OverlapBox(centre, {0.5f, 0.25f, 0.25f}, t.rotation(), mask)) {
        // The first collider with the tag decides: if it has no body or a kinematic one, nothing
        // is launched and no further collider is tried.
        if (!c->CompareTag("CokeCan")) continue;
        eng::GameObject& canObject = c->gameObject();
        CanItem* can = canObject.GetComponent<CanItem>();
        eng::Rigidbody* body = c->attachedRigidbody();
        if (!body) return;
        body->set_velocity(Vector3::Zero());
        if (body->isKinematic()) return;
        if (can) can->ResetUpright();
        body->set_velocity(CanLaunch::JumpKick(can ? can->moveForward : Vector3{}));
        return;
    }
}
