#pragma once
// Opens and closes panels with a uniform scale tween in unscaled time. Each
// running tween holds one raise of the input blocker until it ends; a newer
// show or hide of the same panel replaces the running one.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class UIManager;

class PanelAnimator {
public:
    using Action = std::function<void()>;
    explicit PanelAnimator(UIManager& ui) : ui_(ui) {}

    void Show(eng::GameObject* panel, bool animated, Action onShown, eng::Ease ease, float seconds);
    void Hide(eng::GameObject* panel, bool animated, Action onHidden, eng::Ease ease,
              float seconds);

private:
    // Ends the panel's running tween, which releases its block and drops its action.
    void StopRunning(eng::GameObject& panel);
    void Animate(eng::GameObject& panel, float endScale, bool hideAtEnd, Action done,
                 eng::Ease ease, float seconds);

    using Running = std::unordered_map<uint64_t, eng::Tween>;
    UIManager& ui_;
    // Shared with the tweens' callbacks, which may outlive the manager by a frame.
    std::shared_ptr<Running> running_ = std::make_shared<Running>();
};
