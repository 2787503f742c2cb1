#pragma once
// The practice course: ten short steps, each a stage of its own under the step
// root, in child order. A step spawns a new character at its
// "PlayerBirthPosition", shows only the buttons the step needs and waits for
// its triggers: a pass leads to the next step after 3 s, a failure restarts
// the step after 3 s. A step ends once per attempt (EndAttempt on the game
// state). After the tenth the controller ends the course
// (OnPracticeCourseFinished) and the exit button goes, so the reward cannot be
// skipped. The delayed steps are invoked by name on this component, so they
// die with the scene; a pass or a failure cancels a pending "StartMove".
//
// A step object holds, by name: "PlayerBirthPosition", "ScoreItem/1" (the
// score points, armed again at each start), "Collider" (the ground, tagged
// "MoveGround" while the character must stand and "Untagged" while it runs),
// its route "MoveTargetRoot", the can's "CokeCanBirthPosition" where it has a
// can, and its trigger components (PracticeTriggers.h).
// Authored: sceneStepRoot (a path); found by name under the manager's object
// when it wakes: the sounds "StepCompleteSound" and "StepStartSound" (missing:
// "<name> is null").
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/Vector.h"
#include "scenes/practice/PracticeSteps.h"

class BabyScene : public eng::Component, public eng::SceneSingleton<BabyScene> {
public:
    using eng::SceneSingleton<BabyScene>::Instance;

    static constexpr const char* kPlayerAsset = "Player";

    eng::Ref<eng::GameObject> sceneStepRoot;
    std::vector<eng::Ref<eng::GameObject>> sceneSteps;
    int stepIndex = 0;  // only grows
    eng::Ref<eng::AudioSource> stepCompleteSound, stepStartSound;
    // Where the camera goes at each step start: (0, 0, 0) until the first character has come.
    eng::Vector3 cameraOrigPosition;

    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // ---- the steps (the first six are also invoked by name) ----
    void StartStep();
    void Next();
    void ShowUI();
    void StartMove();
    void StopMove();
    void SetCompleteText();
    void CompleteStep();
    void FailStep();
    void OnPlayerSpawned(eng::GameObject& player);
    void ShowJumpOnly();
    void ShowKickOnly();
    void ShowJumpAndKick();

    eng::GameObject* currentStep() const;

private:
    eng::Routine CourseIntro();
    void ShowButtons(PracticeButtons buttons);
    // Tags every collider of the current step's ground.
    void TagGround(const char* tag);
    void EndControls();
    void InvokeStep(const char* name, float delay, void (BabyScene::*step)());
    int spawnSerial_ = 0;  // a character that arrives after a newer start is dropped
};
