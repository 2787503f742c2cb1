#pragma once
// The message boxes: pooled "Tips" boxes, any number open at once, each holding
// one raise of the input blocker from its showing until it is back in the pool.
#include <string>

#include "engine/core/Routine.h"
#include "ui/TipsBox.h"

class UIManager;

class TipsBoxes {
public:
    explicit TipsBoxes(UIManager& ui) : ui_(ui) {}

    // Shows a box now, or once the pool exists (then without auto-close or delays).
    void Show(TipsBox::Request request);
    void ShowWhenReady(bool animated, std::string text, float seconds, TipsBox::Action confirm,
                       TipsBox::Action close);
    bool IsReady() const;

private:
    eng::Routine WaitReady(bool animated, std::string text, float seconds, TipsBox::Action confirm,
                           TipsBox::Action close);
    UIManager& ui_;
};
