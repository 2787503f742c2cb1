#include "engine/platform/Display.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace eng {

bool Display::SetResolution(int width, int height, bool fullScreen) {
    if (width <= 0 || height <= 0) {
        Log::Warning("Display: resolution " + std::to_string(width) + "x" + std::to_string(height) +
                     " is not a screen size; unchanged");
        return false;
    }
    width_ = width;
    height_ = height;
    fullScreen_ = fullScreen;
    Apply();
    return true;
}

bool Display::SetRenderScale(float scale) {
    if (!std::isfinite(scale) || scale <= 0) {
        Log::Warning("Display: render scale " + std::to_string(scale) + " is not a positive number; unchanged");
        return false;
    }
    renderScale_ = scale;
    Apply();
    return true;
}

void Display::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate_ = framesPerSecond > 0 ? framesPerSecond : -1;
    Apply();
}

void Display::SetVSyncCount(int count) {
    const int clamped = std::clamp(count, 0, 4);
    if (clamped != count)
        Log::Warning("Display: vertical sync count " + std::to_string(count) + " is out of 0..4; using " +
                     std::to_string(clamped));
    vSyncCount_ = clamped;
    Apply();
}

void Display::ReportSize(int width, int height) {
    if (width <= 0 || height <= 0) return;  // a minimised window keeps its last size
    width_ = width;
    height_ = height;
}

}  // namespace eng
