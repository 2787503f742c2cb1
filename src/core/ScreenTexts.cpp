/*
 * Sets the render resolution and writes the screen size and frame rate into two text fields.
 * KeepNativeResolution has to run before SetResolutionPercent, because the stored size starts at
 * 0. Both texts are written by routines that run on the controller.
 */
#include "core/ScreenTexts.h"

#include <cmath>
#include <string>

#include "core/GameControl.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "ui/UIManager.h"

void ScreenTexts::KeepNativeResolution() {
    nativeWidth = eng::Platform::display().width();
    nativeHeight = eng::Platform::display().height();
}

void ScreenTexts::SetResolutionPercent(int percent) {
    // Taken from the native size, so repeated changes do not add up. Multiplying first keeps the
    // integer division useful: 1080 * 75 / 100 is 810, while 75 / 100 alone would be 0.
    eng::Platform::display().SetResolution(nativeWidth * percent / 100, nativeHeight * percent / 100, true);
    ShowResolutionText();
}

void ScreenTexts::ShowResolutionText() {
    if (!resolutionText_) resolutionText_ = UIManager::FindComponent<eng::Text>("Resolution");
    gc_.StartRoutine(WriteResolutionNextFrame(), "ShowResolutionText");
}

eng::Routine ScreenTexts::WriteResolutionNextFrame() {
    co_await eng::Wait::NextFrame();
    const eng::Display& d = eng::Platform::display();
    if (eng::Text* t = resolutionText_.get()) t->set_text(std::to_string(d.width()) + "x" + std::to_string(d.height()));
}

void ScreenTexts::StartFPSDisplay() {
    if (!fpsText_) fpsText_ = UIManager::FindComponent<eng::Text>("FPS");
    frames_ = 0;
    elapsed_ = 0;
    // Two running loops would both count into frames_ and elapsed_, so the old one stops first.
    gc_.StopRoutine("UpdateFPSText");
    gc_.StartRoutine(UpdateFPSText(), "UpdateFPSText");
}

eng::Routine ScreenTexts::UpdateFPSText() {
    for (;;) {
        co_await eng::Wait::NextFrame();
        ++frames_;
        elapsed_ += eng::Time::unscaledDeltaTime();
        if (elapsed_ >= 1.0f && frames_ > 0) {
            // 61 frames in 1.01 s give 60.4, shown as "FPS:60".
            const float fps = frames_ / elapsed_;
            frames_ = 0;
            elapsed_ = 0;
            if (eng::Text* t = fpsText_.get()) t->set_text("FPS:" + std::to_string(static_cast<int>(std::floor(fps))));
        }
    }
}
