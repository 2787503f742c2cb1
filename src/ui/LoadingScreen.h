#pragma once
// The loading screen that covers scene changes and other waits. Its bar always
// takes 1.2 s of game time to fill, holds at "100%" until the work is reported
// done, and the screen hides 0.8 s after that: at least 2 s in all.
#include "engine/core/Routine.h"

class UIManager;

class LoadingScreen {
public:
    static constexpr float kFillSeconds = 1.2f;
    static constexpr float kRestSeconds = 0.8f;

    explicit LoadingScreen(UIManager& ui) : ui_(ui) {}

    // true: (re)starts the screen at 0 %; false: the work is done.
    void Set(bool show);
    bool isLoading() const { return isLoading_; }

private:
    eng::Routine ShowLoading();
    void Step();

    UIManager& ui_;
    bool isLoading_ = false;
    bool finished_ = false;
    float startTime_ = 0;
    float target_ = 1;
    float value_ = 0;
};
