#pragma once
// The input blocker: a count of outstanding raises and the full-screen catcher
// "StopTouchBG" that is shown while the count is 1 or more.
#include "engine/core/GameObject.h"

class TouchBlocker {
public:
    // Raises (true) or lowers (false) the count and shows or hides the catcher.
    void Set(bool block, eng::GameObject* catcher);
    int count() const { return count_; }
    bool blocked() const { return blocked_; }

private:
    int count_ = 0;
    bool blocked_ = false;
};
