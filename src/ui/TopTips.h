#pragma once
// The queue of tips that slide down from the top edge, one at a time: in for
// 0.5 s, resting, out again by 2.5 s, in game time. The one top-tip object is
// made from "TopTipUI" under TopTipUIRoot on first use and reused after.
#include <deque>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class UIManager;

class TopTips {
public:
    explicit TopTips(UIManager& ui) : ui_(ui) {}

    void Show(std::string text);

private:
    struct State {
        eng::Ref<eng::GameObject> object;
        bool requested = false;
        bool showing = false;
    };
    eng::Routine ShowTopTipsWaitInit();
    void RequestObject();
    void ShowNext();

    UIManager& ui_;
    std::deque<std::string> pending_;
    // Shared with the template load and the tweens, which may end after the manager.
    std::shared_ptr<State> state_ = std::make_shared<State>();
};
