/*
 * Runs the player through a level: steers along a list of targets, drives the animator and keeps
 * score and energy. Awake gathers components, route and effect pools, and Start sets speeds and
 * the camera. After that Update handles animation, kick hits and landing smoke, while FixedUpdate
 * chooses a movement mode and writes speed and direction to the PlayerCharacterController. Kicks,
 * hearts, carried items and the level start are handed to helper classes that take the player by
 * reference. The flags HasControl, CanMove, isOnFish and IsLevelRunning decide what each step
 * does.
 */
#include "play/Player.h"

#include <cmath>

#include "core/GameControl.h"
#include "core/NormaLevelManager.h"
#include "data/GameData.h"
#include "data/LevelInfo.h"
#include "data/SaveLoadManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/JsonRead.h"
#include "engine/assets/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "play/CameraControl.h"
#include "play/CarriedItemEffects.h"
#include "play/Effects.h"
#include "play/GameSound.h"
#include "play/KickTrigger.h"
#include "play/PlayerCharacterController.h"
#include "play/PlayerHearts.h"
#include "play/PlayerKick.h"
#include "play/PlayerLevelStart.h"
#include "play/SceneObjectPoolManager.h"
#include "ui/UIManager.h"

using eng::Vector3;

namespace {
// The effect pools the level needs, made once per scene with their sizes.
struct EffectPool {
    const char* name;
    int count;
};
constexpr EffectPool kEffectPools[] = {
    {"Effect/SmokeExplosion", 3}, {"Effect/SmokeEffect_1", 3}, {"Effect/KickSmokeEffect", 3},
    {"Effect/KickHitEffect", 3},  {"TrapItem", 3},             {"Effect/GoodEffect", 3},
    {"Effect/StarEffect_1", 3},   {"Effect/HeartEffect", 1},   {"Effect/BombEffect", 3},
    {"Effect/VirusEffect", 3},    {"Effect/TrapEffect", 3},
};

// Without a GameControl the level counts as 0, which Awake treats as free play.
int CurrentLevel() {
    const GameControl* gc = GameControl::Instance();
    return gc ? gc->curMapPage : 0;
}
}  // namespace

void Player::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    using namespace eng::jsonread;
    moveSpeed = Float(data, "moveSpeed", moveSpeed);
    kickForce = Float(data, "kickForce", kickForce);
    rotateSpeed = Float(data, "rotateSpeed", rotateSpeed);
    ctx.BindObject(data, "canWall", canWall);
}

// Each Ref member that can point into the copied or loaded objects belongs in this list, the route
// targets included.
void Player::RemapRefs(const eng::RefRemap& m) {
    animator.Remap(m);
    kickTrigger.Remap(m);
    PCC.Remap(m);
    canWall.Remap(m);
    drinkCan.Remap(m);
    for (auto& t : moveTargetList) t.Remap(m);
}

// Looked up by id on each call and null when the id is not in the table, so callers have to test
// the result.
CharacterInfo* Player::character() const {
    auto& chars = GameData::Get().Characters;
    auto it = chars.find(characterId);
    return it == chars.end() ? nullptr : &it->second;
}

bool Player::isGrounded() const { return PCC && PCC->isGrounded(); }

eng::AnimatorStateInfo Player::CurrentState() const {
    return animator ? animator->GetCurrentAnimatorStateInfo(0) : eng::AnimatorStateInfo{};
}

void Player::SetAnimBool(const char* name, bool value) {
    if (animator) animator->SetBool(name, value);
}

void Player::Awake() {
    const int level = CurrentLevel();
    // The tutorial and the final level are free play: full energy that never drains.
    if (level <= 0 || level == LevelInfo::MaxLevelIndex) {
        isFreePlay = true;
        Energy = 100;
        MaxEnergy = 100;
    }
    animator = GetComponent<eng::Animator>();
    PCC = GetComponent<PlayerCharacterController>();
    kickTrigger = gameObject().GetComponentInChildren<KickTrigger>(true);
    if (kickTrigger) kickTrigger->gameObject().SetActive(false);

    // Child order under the root is the route order, and the front entry is the next target.
    // Inactive children are left out, and without a root the route is empty.
    moveTargetList.clear();
    if (eng::GameObject* root = eng::GameObject::Find("MoveTargetRoot"))
        for (eng::Transform* child : root->transform().children())
            if (child->gameObject().activeInHierarchy()) moveTargetList.push_back(&child->gameObject());

    if (const CharacterInfo* c = GameData::Get().CurrentCharacter()) characterId = c->Id;

    // The first pool stands for the whole set: if it exists, none of the others is created.
    // Removing "Effect/SmokeExplosion" from the table would make this test fail each time.
    if (SceneObjectPoolManager* pools = SceneObjectPoolManager::Instance();
        pools && !pools->objectPool.GetPool("Effect/SmokeExplosion")) {
        eng::GameObject* effects = eng::GameObject::Create("Effects");
        for (const EffectPool& p : kEffectPools) pools->CreatePool(p.name, &effects->transform(), p.count);
    }
    RegisterAnimationEvents();
}

void Player::RegisterAnimationEvents() {
    eng::MessageTable::Add(this, "FootStepEvent", [this] { CarriedItemEffects::FootStep(*this); });
    eng::MessageTable::Add(this, "AddEnergyFromCoke", [this] { PlayerLevelStart::AddEnergyFromCoke(*this); });
    // The end of the kick animation switches the zone off and lets the next kick in.
    eng::MessageTable::Add(this, "KickEnd", [this] {
        SetAnimBool("Kick", false);
        SetKickTrigger(0);
    });
}

void Player::Start() {
    // With x locked the body cannot drift sideways, and SteerAlongRoute goes straight ahead
    // instead of turning to targets.
    if (NormaLevelManager::XLocked())
        if (auto* body = GetComponent<eng::Rigidbody>())
            body->set_constraints(eng::RigidbodyConstraints::FreezePositionX | eng::RigidbodyConstraints::FreezeRotation);

    eng::Transform* follow = transform().Find("CameraPosition");
    eng::Transform* overview = transform().Find("OrigCameraPosition");
    eng::Transform* practice = transform().Find("BabySceneCameraPosition");
    // The practice view is copied into the overview point before SetPoints hands that point to the
    // camera.
    if (CurrentLevel() < 0 && overview && practice) {
        overview->set_localPosition(practice->localPosition());
        overview->set_localRotation(practice->localRotation());
    }
    if (CameraControl* cam = CameraControl::Instance())
        cam->SetPoints(follow ? &follow->gameObject() : nullptr, overview ? &overview->gameObject() : nullptr);

    // Kept because the physics steps overwrite moveSpeed, even with 0, and need the starting value
    // to return to.
    origMoveSpeed = moveSpeed;
    // Running speed adds to the kick: a force of 5 with speed 3 becomes 8.
    kickForce += moveSpeed;
    if (PCC) PCC->set_speed(moveSpeed);
    CanMove = true;
    SetKickTrigger(0);

    CarriedItemEffects::ApplyCarriedItemEffects(*this);
    RefreshHearts();
    if (GameControl* gc = GameControl::Instance())
        if (const CharacterInfo* c = GameData::Get().CurrentCharacter()) gc->ShowPlayMood(static_cast<Mood>(c->Mood));
}

void Player::OnEnable() {
    if (IsLevelRunning && !isEnergyUseRunning) PlayerLevelStart::StartEnergyUse(*this);
}

// Clearing the flag lets OnEnable start the energy use again when the player comes back, for
// example after a Pipe has hidden it.
void Player::OnDisable() { isEnergyUseRunning = false; }

void Player::OnDestroy() {
    if (!canTexture.empty()) eng::World::Current().assets().Release(canTexture);
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->SaveHatchSteps();
}

// ---------------------------------------------------------------- per frame

void Player::Update() {
    UpdateAnimation();
    // The zone's active state is the switch for kick hits: SetKickTrigger opens it, and the
    // KickEnd event closes it.
    if (kickTrigger && kickTrigger->gameObject().activeSelf()) PlayerKick::KickTargets(*this);
    CheckLanding();
}

void Player::UpdateAnimation() {
    // Stays false when the player cannot move, so the call at the end also clears a run left over
    // from before.
    bool run = false;
    if (CanMove && animator) {
        const bool grounded = isGrounded();
        const bool jumping = PCC && PCC->isJumping();
        // Wider than its name: a player standing on the ground without jumping counts too. This
        // branch is what restores the animator speed after the pose was frozen in the air.
        const bool kicking = (!jumping && grounded) || animator->GetBool("Kick") || CurrentState().IsName("Kick");
        if (kicking) {
            animator->set_speed(1);
            animator->SetBool("Jump", false);
        } else if (!isOnFish) {
            // In the air the pose holds still while the player is in control.
            animator->set_speed(HasControl ? 0 : 1);
        } else if (!hasJump) {
            // hasJump keeps the flag from being set again on each airborne frame.
            animator->SetBool("Jump", true);
            hasJump = true;
        }
        run = !(moveDirection == Vector3::Zero()) && HasControl && !isOnFish;
    }
    SetAnimBool("Run", run);
}

void Player::CheckLanding() {
    // wasGrounded is left alone until the level runs, so a change made before then is noticed on
    // the first running frame.
    if (!IsLevelRunning) return;
    const bool grounded = isGrounded();
    if (grounded == wasGrounded) return;
    if (grounded) {
        const float speed = PCC ? PCC->speed() : 0;
        eng::Transform& t = transform();
        // The puff is placed ahead in proportion to speed: at speed 5 it appears 0.5 in front and
        // 0.2 up.
        Effects::Play("Effect/SmokeEffect_1", t.position() + Vector3::Up() * 0.2f + t.forward() * 0.1f * speed,
                      eng::Quaternion::Identity(), 1);
    }
    // Updated on leaving the ground as well, or the next landing would not look like a change.
    wasGrounded = grounded;
}

// ---------------------------------------------------------------- per physics step

void Player::FixedUpdate() {
    const bool grounded = isGrounded();
    // isGrounded is false without a PCC, so the short circuit keeps a null one from being read
    // here, ahead of the null test below.
    const bool onMoveGround = grounded && PCC->groundTag() == "MoveGround";
    // Riding ends only on other ground. A jump off the platform stays in riding mode while in the
    // air.
    if (isOnFish && grounded && !onMoveGround) SetOnMoveGround(false);
    else if (!isOnFish && onMoveGround) SetOnMoveGround(true);

    if (transform().position().y < kFallFloor) {
        // Out of the level for good: that fails it rather than leaving it in play.
        if (GameControl* gc = GameControl::Instance()) gc->OnLevelFailed();
        gameObject().SetActive(false);
        return;
    }
    if (!PCC) return;

    // Three modes follow: steering while in control or airborne, standing still on the ground
    // without control, and riding a moving platform.
    if (!isOnFish && (HasControl || !grounded)) {
        SteerAlongRoute();
    } else if (!isOnFish) {
        moveSpeed = 0;
        moveDirection = Vector3::Zero();
        PCC->set_speed(0);
        PCC->set_moveDirection(Vector3::Zero());
        SetCanWall(grounded);
    } else {
        // On the platform the controller gets speed 0 while moveSpeed keeps the normal value for
        // its other readers; in the air both take fishMoveSpeed.
        if (grounded) {
            moveSpeed = origMoveSpeed;
            PCC->set_speed(0);
        } else {
            moveSpeed = fishMoveSpeed;
            PCC->set_speed(fishMoveSpeed);
        }
        moveDirection = Vector3::Zero();  // the controller keeps its last direction
        SetCanWall(grounded);
    }
}

void Player::SteerAlongRoute() {
    while (!moveTargetList.empty() && !moveTargetList.front()) moveTargetList.erase(moveTargetList.begin());
    const bool grounded = isGrounded();
    Vector3 direction;
    if (moveTargetList.empty()) {
        moveSpeed = 0;
    } else {
        moveSpeed = origMoveSpeed;
        PCC->set_speed(origMoveSpeed);
        // Both factors apply to origMoveSpeed, not to the current speed, so repeated steps do not
        // compound: 4 with a factor of 0.5 stays at 2. In the air the air factor applies even
        // during a kick.
        if (grounded && CurrentState().IsName("Kick")) {
            moveSpeed = origMoveSpeed * kickSpeedFactor;
            PCC->set_speed(moveSpeed);
        } else if (!grounded) {
            moveSpeed = origMoveSpeed * airSpeedFactor;
            PCC->set_speed(moveSpeed);
        }
        if (NormaLevelManager::XLocked()) {
            direction = transform().forward();
        } else {
            const Vector3 toTarget = moveTargetList.front()->transform().position() - transform().position();
            // Each step turns a fixed share of the way, so rotateSpeed 10 gives a tenth per
            // physics step.
            direction = Vector3::Slerp(moveDirection, toTarget, rotateSpeed * 0.01f);
            // Flattened before normalizing, so height does not slow the run: (0.6, 0.8, 0) becomes
            // (0.6, 0, 0) and then (1, 0, 0).
            direction.y = 0;
            direction = direction.Normalized();
        }
    }
    // Stored even when CanMove is false: the next step's turn starts from it, and UpdateAnimation
    // reads it.
    moveDirection = direction;
    if (CanMove) {
        PCC->set_moveDirection(direction);
        SetCanWall(grounded);
    } else {
        PCC->set_moveDirection(Vector3::Zero());
    }
}

void Player::SetCanWall(bool on) {
    if (canWall) canWall->SetActive(on);
}

// Calls have to alternate. Mounting saves the factors and sets them to 1, and leaving restores
// them, so 0.7 comes back as 0.7; mounting twice would save the 1 over it. FixedUpdate keeps the
// order by testing isOnFish first.
void Player::SetOnMoveGround(bool riding) {
    isOnFish = riding;
    if (riding) {
        if (PCC) PCC->set_speed(0);
        AnimatorReset();
        savedAirSpeedFactor = airSpeedFactor;
        savedKickSpeedFactor = kickSpeedFactor;
        airSpeedFactor = 1;
        kickSpeedFactor = 1;
    } else {
        moveSpeed = origMoveSpeed;
        if (PCC) PCC->set_speed(origMoveSpeed);
        airSpeedFactor = savedAirSpeedFactor;
        kickSpeedFactor = savedKickSpeedFactor;
        savedAirSpeedFactor = 0;
        savedKickSpeedFactor = 0;
    }
}

// ---------------------------------------------------------------- operations

void Player::StartKick() {
    // Stopped first so that a repeated StartKick leaves one repeat routine running, not two.
    StopRoutine("KickRepeat");
    StartRoutine(PlayerKick::KickRepeat(*this), "KickRepeat");
    eng::Log::Info("StartKick");
}

void Player::StopKick() { StopRoutine("KickRepeat"); }

void Player::PressJump() { PlayerKick::PressJump(*this); }

void Player::ReleaseJump() {
    if (PCC) PCC->set_jump(false);
}

void Player::SetKickTrigger(int statue) {
    if (kickTrigger) kickTrigger->gameObject().SetActive(statue > 0);
}

void Player::AnimatorReset() {
    SetAnimBool("Kick", false);
    SetAnimBool("Drink", false);
    SetAnimBool("Jump", false);
}

void Player::AddScore(int n, bool playSound) {
    // The total stops at 0: a score of 3 with n = -5 gives 0, though the display still shows -5 as
    // the change.
    Score = std::max(0, Score + n);
    if (UIManager* ui = UIManager::Instance()) {
        ui->ShowAddScore(n);
        ui->SetScore(Score, 0.6f);
    }
    if (n > 0 && playSound)
        if (GameSound* s = GameSound::Instance()) s->PlaySoundDelayed(s->addScoreSound.get(), 0.1f);
    eng::Log::Info("加分: " + std::to_string(n) + " 总分: " + std::to_string(Score));
}

// These three only pass the player on; the sequences themselves belong to PlayerLevelStart.
void Player::StartLevelStart() { PlayerLevelStart::StartDrink(*this); }
void Player::StartLevelNoDrink() { PlayerLevelStart::StartNoDrink(*this); }
void Player::StartResumeControl() { PlayerLevelStart::StartResumeControl(*this); }

// Capped at the maximum: 90 plus 25 with a maximum of 100 gives 100.
void Player::AddEnergy(float n) { Energy = std::min(Energy + n, MaxEnergy); }

// n is a new maximum, not an increment: from 100, 120 raises it and 80 changes nothing. Energy
// itself stays as it was.
void Player::RaiseMaxEnergy(float n) {
    if (MaxEnergy < n) MaxEnergy = n;
}

void Player::ShowEnergyBar() const {
    if (UIManager* ui = UIManager::Instance()) ui->SetEnergy(Energy, MaxEnergy);
}

void Player::ChangeHearts(int n) { PlayerHearts::Change(*this, n); }
void Player::RefreshHearts() { PlayerHearts::Refresh(*this); }
