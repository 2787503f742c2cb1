/*
 * Counts nested raises, so overlapping holders need not know of each other: after two raises, one
 * lowering leaves the count at 1 and touch still blocked.
 */
#include "ui/TouchBlocker.h"

#include <string>

#include "engine/core/Log.h"

void TouchBlocker::Set(bool block, eng::GameObject* catcher) {
    count_ += block ? 1 : -1;
    if (count_ >= 1) {
        if (catcher) catcher->SetActive(true);
        blocked_ = true;
        eng::Log::Info("停止触控: " + std::to_string(count_));
        return;
    }
    if (count_ < 0) eng::Log::Error("StopTouchCount Error");
    if (catcher) catcher->SetActive(false);
    blocked_ = false;
    eng::Log::Info("可以触控");
}
