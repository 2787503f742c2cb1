/*
 * Runs the loading panel as a named routine: Set(false) only raises a flag, and the routine itself
 * finishes the bar and hides the panel.
 */
#include "ui/LoadingScreen.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "ui/UIManager.h"

void LoadingScreen::Set(bool show) {
    if (!show) {
        finished_ = true;
        return;
    }
    isLoading_ = true;
    finished_ = false;
    // Two running routines would write the same fields, and the older could hide the panel early.
    ui_.StopRoutine("ShowLoading");
    ui_.StartRoutine(ShowLoading(), "ShowLoading");
}

void LoadingScreen::Step() {
    // After 0.3 seconds t is 0.25, shown as "25%".
    const float t = (eng::Time::time() - startTime_) / kFillSeconds;
    value_ = std::clamp(target_ * t, 0.0f, 1.0f);
    ui_.LoadingSlider.Do([this](eng::Slider& s) { s.set_value(value_); });
    ui_.LoadingSliderValueText.SetText(std::to_string(static_cast<int>(value_ * 100)) + "%");
}

eng::Routine LoadingScreen::ShowLoading() {
    ui_.LoadingSliderValueText.SetText("0%");
    ui_.LoadingPanel.SetActive(true);
    startTime_ = eng::Time::time();
    target_ = 1;
    value_ = 0;
    ui_.LoadingSlider.Do([](eng::Slider& s) { s.set_value(0); });
    while (!finished_) {
        Step();
        co_await eng::Wait::NextFrame();
    }
    // Work that ends early still waits here for the bar to fill.
    while (value_ < target_) {
        Step();
        if (value_ < target_) co_await eng::Wait::NextFrame();
    }
    co_await eng::Wait::Seconds(kRestSeconds);
    ui_.LoadingPanel.SetActive(false);
    isLoading_ = false;
}
