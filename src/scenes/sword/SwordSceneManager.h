#pragma once
// The sword trial's one manager. After the title and a camera move the player
// holds the pull button: each full second of holding spends one heart (copies
// of the character's, extra hearts first) and counts a pull (PullLoop).
// Thirteen pulls free the sword: it rises and the backpack gets one unlimited
// sword, saved at once. Running out of hearts first fails the trial. Either way
// the back button then leads to the hub, the only way out.
//
// Authored, found by name anywhere under the manager's object (a missing one
// logs "<name> is null" and its uses do nothing): the camera "SceneCamera"
// and its markers "CameraPosition1" (start), "CameraPosition2" (pulling) and
// "CameraPosition3" (the success shot); the title panel "SwordTitle"; the tip
// "PullTip" with a text child; the heart row "SwordHeartRoot"; the pull button
// "PullSword", the result panel "ResultUI" with its text "ResultText" and the
// back button "SwordBackBtn", all three hidden in the scene; the sword "Sword"; the
// sounds "SwordSound", "BloodSound", "SuccessSound" and "FailureSound".
// The title and result panels pop in by their Y scale, so they start flat.
#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/sword/PullLoop.h"
#include "ui/UiRef.h"

class SwordSceneManager : public eng::Component, public eng::SceneSingleton<SwordSceneManager> {
public:
    using eng::SceneSingleton<SwordSceneManager>::Instance;

    static constexpr int kSwordId = 2000208;
    static constexpr int kAchievementId = 27;  // the task table has no such entry yet, so it grants nothing

    UiRef<eng::Transform> sceneCamera{"SceneCamera"}, cameraPosition1{"CameraPosition1"},
        cameraPosition2{"CameraPosition2"}, cameraPosition3{"CameraPosition3"}, title{"SwordTitle"},
        heartRoot{"SwordHeartRoot"}, sword{"Sword"};
    UiRef<eng::GameObject> pullTip{"PullTip"}, pullSword{"PullSword"}, resultUI{"ResultUI"};
    UiRef<eng::Text> resultText{"ResultText"};
    UiRef<eng::Button> backBtn{"SwordBackBtn"};
    UiRef<eng::AudioSource> swordSound{"SwordSound"}, bloodSound{"BloodSound"}, successSound{"SuccessSound"},
        failureSound{"FailureSound"};

    // ---- one visit ----
    PullLoop pull;     // the hearts the trial spends, the pulls and the hold
    int maxHearts = 0;  // heart icons shown: hearts and extra hearts at the start
    bool pullStarted = false;
    bool pressed = false;

    void Awake() override;
    void Start() override;

    // ---- the pull button and the back button ----
    void OnPullDown();
    void StartPull();
    void OnPullUp();
    void OnBackClick();

    // ---- the steps ----
    // Pops the panel in (0.5 s), holds it 2 s, flattens it again (0.5 s), then runs then.
    void PopShow(eng::Transform* panel, std::function<void()> then);
    void MoveCameraToPull();
    void ShowPullControls();
    // A short rotation shake, after which the camera's pose is put back.
    void ShakeCamera(eng::Transform& t);
    void ShowSuccess();
    void GrantSwordReward();
    void AfterFailure();
    void ShowPullTip();

private:
    void FindObjects();
    void ShowHearts();
    void Play(const UiRef<eng::AudioSource>& sound);
    // An action for a tween or a message box that does nothing once the scene is gone.
    std::function<void()> WhileHere(void (SwordSceneManager::*action)());
    eng::Routine SwordIntro();
    eng::Routine Pulling();
};
