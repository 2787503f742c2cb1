#pragma once
// The level's player character. It runs by itself along the level's route
// points, turning smoothly toward the next one, jumps on the jump button and
// kicks while the kick button is held; a kick launches the can or hits a score
// item in the kick zone. It also holds the level's score, jewels, hearts and
// energy. The movement itself is the character-movement component's
// (PlayerCharacterController): the player only hands it a speed, a direction
// and jump requests. The kick, the level start and the hearts live in
// PlayerKick, PlayerLevelStart and PlayerHearts.
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

class KickTrigger;
class PlayerCharacterController;
struct CharacterInfo;

class Player : public eng::Component {
public:
    static constexpr float kNever = -std::numeric_limits<float>::infinity();
    // Below this height the player has left the level for good.
    static constexpr float kFallFloor = -100;

    eng::Ref<eng::Animator> animator;
    eng::Ref<KickTrigger> kickTrigger;
    eng::Ref<PlayerCharacterController> PCC;
    int characterId = 0;  // the current character when the player woke

    float moveSpeed = 5;  // authored: the base run speed
    float origMoveSpeed = 5;
    float kickForce = 0;
    // Route points still ahead, first = the current target.
    std::vector<eng::Ref<eng::GameObject>> moveTargetList;
    float rotateSpeed = 1;
    eng::Vector3 moveDirection;
    float kickStartTime = kNever;
    float kickInterval = 0.4f;
    float airSpeedFactor = 0.875f;
    float kickSpeedFactor = 1.1f;
    float savedAirSpeedFactor = 0;
    float savedKickSpeedFactor = 0;

    // Movement allowed; cleared by a fall into a death zone.
    bool CanMove = true;
    bool wasGrounded = false;
    // In control: kicks, jumps, the run animation and the energy drain need it.
    bool HasControl = false;
    // A normal level's play has begun.
    bool IsLevelRunning = false;
    // The can reached the goal (the player's own arrival does not set it).
    bool IsWin = false;

    eng::Ref<eng::GameObject> drinkCan;
    std::string canTexture;  // key of the can's look, once loaded
    eng::Ref<eng::GameObject> canWall;  // active exactly while grounded
    bool isOnFish = false;  // riding ground tagged "MoveGround"
    bool hasJump = false;
    bool isKickSoundPlay = true;
    float lastKickTime = kNever;  // game time of the last kick that launched the can
    float fishMoveSpeed = 0;

    int Score = 0;
    int JewelCount = 0;
    int Hearts = 0;
    int ExtraHearts = 0;
    int MaxHearts = 0;
    float Energy = 0;
    float MaxEnergy = 0;
    int ColaEnergy = 0;
    // Coin bonus of the run: 0.2 pays 20 percent more.
    double CoinBonus = 0;
    bool isEnergyUseRunning = false;
    bool isFreePlay = false;
    int hatchingEggId = 0;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
    void RemapRefs(const eng::RefRemap& m) override;

    // ---- input, from the play screen's buttons ----
    void StartKick();
    void StopKick();
    void PressJump();
    void ReleaseJump();

    // ---- the level start (PlayerLevelStart) ----
    void StartLevelStart();
    void StartLevelNoDrink();
    void StartResumeControl();
    void AddEnergy(float n);
    void RaiseMaxEnergy(float n);
    void ShowEnergyBar() const;

    // ---- hearts (PlayerHearts) ----
    void ChangeHearts(int n);
    void RefreshHearts();

    // ---- score and the rest ----
    void AddScore(int n, bool playSound);
    void AddJewel(int n) { JewelCount += n; }
    // The kick zone is on exactly when statue > 0.
    void SetKickTrigger(int statue);
    void AnimatorReset();
    void SetOnMoveGround(bool riding);

    // The character of this run, or none.
    CharacterInfo* character() const;
    bool isGrounded() const;
    // Layer 0's state now, or an empty one without an animator.
    eng::AnimatorStateInfo CurrentState() const;
    void SetAnimBool(const char* name, bool value);

private:
    void RegisterAnimationEvents();
    void SteerAlongRoute();
    void CheckLanding();
    void UpdateAnimation();
    void SetCanWall(bool on);
};
