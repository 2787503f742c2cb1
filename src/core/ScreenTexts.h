#pragma once
// The frame-rate and screen-size texts, and the render resolution as a percent
// of the screen size found at start.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

class GameControl;

class ScreenTexts {
public:
    explicit ScreenTexts(GameControl& gc) : gc_(gc) {}

    int nativeWidth = 0;
    int nativeHeight = 0;

    // Remembers the screen size that the percentages refer to.
    void KeepNativeResolution();
    void SetResolutionPercent(int percent);
    // One frame later: the screen size as "1920x1080".
    void ShowResolutionText();
    void StartFPSDisplay();

private:
    eng::Routine WriteResolutionNextFrame();
    eng::Routine UpdateFPSText();

    GameControl& gc_;
    eng::Ref<eng::Text> resolutionText_;
    eng::Ref<eng::Text> fpsText_;
    int frames_ = 0;
    float elapsed_ = 0;
};
