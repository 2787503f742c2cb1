#pragma once
// The whale of a level's second half. It appears when the whale half is shown,
// takes the level camera onto its child "CameraPosition" in a five-second move
// while it swims straight ahead, and is then steered up and down by the play
// buttons (kick: up, jump: down) within heightStep of its start height, always
// swimming forward. A target gives it a ten-second boost to fastMoveSpeed with
// trails; it eats what its finder ("WhaleFind") sees once it reaches its mouth
// ("Eat"), and breaks the slow rings it swims through. It fails when the
// hearts run out or 200 units past the goal; the goal stops it (core's
// WinTrigger). Every 20 s it sings at a random pitch and volume.
//
// Found in its children when it wakes: the animator (the bool "Eat", layer 1's
// state "Eat", the float "Up"), the sound source, the rigidbody, the child
// "CameraPosition" and the trail renderers. A missing one logs "<name> is
// null"; its uses are skipped and the steering still starts.
//
// Its sequences are its own routines and delayed calls, so they die with it;
// the failure's two-second input block is released however the sequence ends.
#include <functional>
#include <vector>

#include "core/LevelWhale.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TrailRenderer.h"

class PlayerWhale : public eng::Component, public eng::SceneSingleton<PlayerWhale>, public LevelWhale {
public:
    using eng::SceneSingleton<PlayerWhale>::Instance;

    static constexpr float kCameraMoveTime = 5;
    static constexpr float kSongInterval = 20;
    static constexpr float kBoostTime = 10;
    static constexpr float kPastGoalLimit = 200;
    static constexpr float kFailBlockTime = 2;
    static constexpr float kEatDoneTime = 0.85f;

    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::AudioSource> sound;
    float heightStep = 20;
    float origMoveSpeed = 10;
    float fastMoveSpeed = 20;
    float moveSpeed = 0;
    eng::Ref<eng::Rigidbody> rb;
    eng::Vector3 velocity;
    eng::Ref<eng::GameObject> cameraPosition;
    float upBlend = 0;
    std::vector<eng::Ref<eng::TrailRenderer>> trails;
    bool isBoosting = false;
    float boostTime = 0;
    bool controlStarted = false;
    bool isSwimming = true;
    eng::Vector3 startPosition;
    std::vector<eng::Ref<eng::GameObject>> eatTargetList;
    std::vector<eng::Ref<eng::GameObject>> eatList;
    bool isUp = false;
    bool isDown = false;

    // A uniform value in [min, max]; tests fix it. Empty: the engine's random.
    static std::function<float(float min, float max)> draw;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnDestroy() override;
    // Authored: "heightStep", "origMoveSpeed", "fastMoveSpeed".
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;

    // LevelWhale
    void SetUpHeld(bool held) override { isUp = held; }
    void SetDownHeld(bool held) override { isDown = held; }
    void StopWhale() override;
    void WhaleFail() override;
    bool CanCameAlong() const override;

    void StartControl();
    void SkinMoveButtons();
    void DestroyEaten();
    void RandomPlaySound();
    // Added once; an object already there stays where it is.
    static void AddOnce(std::vector<eng::Ref<eng::GameObject>>& list, eng::GameObject* go);
    static void Remove(std::vector<eng::Ref<eng::GameObject>>& list, const eng::GameObject* go);

private:
    void TakeCamera();
    // Past the goal by more than the limit once steering has started.
    bool PastTheGoal() const;
    void ApplyTrails(bool emit, const float* time);
    eng::Routine WhaleFailSequence();
    float Draw(float min, float max) const;
};
