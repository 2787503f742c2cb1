#pragma once
// The hub scene's own set-up. On wake it finds the 3D model groups and the
// hub's interface objects by name and hands them to the controller and the
// panel manager; on start it shows the default models and binds the scene's
// own buttons. The scene loads again on every return to the hub, so everything
// it hands over always belongs to the hub now shown. The redeem-code and wish
// buttons live on the kept canvas, so the panel manager binds them once.
//
// Authored: "ThanksBtn", "AdsBtn", "GameVideoBtn" (object paths in the scene,
// each may be missing).
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/SceneSingleton.h"
#include "engine/ui/Button.h"

class MainScene : public eng::Component, public eng::SceneSingleton<MainScene> {
public:
    using eng::SceneSingleton<MainScene>::Instance;

    std::vector<eng::Ref<eng::Animator>> hubAnimators;
    eng::Ref<eng::Button> ThanksBtn, AdsBtn, GameVideoBtn;

    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
    void Awake() override;
    void Start() override;

    // Plays the state "Main" from its start on every hub animator.
    void ReplayHubAnimations();

private:
    void HandOverModelGroups();
    void HandOverInterface();
    void BindSceneButtons();
};
