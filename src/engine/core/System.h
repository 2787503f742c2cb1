#pragma once
// An engine service that hooks into the main loop (physics, tweens, animation,
// audio, assets). The world owns systems and calls them in phase order.
namespace eng {

class System {
public:
    virtual ~System() = default;
    // After every FixedUpdate, once per fixed step of dt seconds.
    virtual void FixedStep(float /*dt*/) {}
    // After Update and the routines of the frame.
    virtual void AfterUpdate() {}
    // After LateUpdate: completions and callbacks are delivered here.
    virtual void AfterLateUpdate() {}
    // The active scene is about to be unloaded.
    virtual void OnSceneUnload() {}
};

}  // namespace eng
