#pragma once
// The screen: size, full-screen flag, render scale, target frame rate and vertical
// sync. The base keeps and checks the values; a real display overrides Apply to
// push them to the window and reports window resizes through ReportSize.
namespace eng {

class Display {
public:
    virtual ~Display() = default;

    int width() const { return width_; }
    int height() const { return height_; }
    bool fullScreen() const { return fullScreen_; }
    float renderScale() const { return renderScale_; }
    int targetFrameRate() const { return targetFrameRate_; }  // -1: no cap
    int vSyncCount() const { return vSyncCount_; }            // 0 off, n: every n-th refresh

    // Each returns false and changes nothing, with a warning, for a bad value:
    // a size that is not positive, a scale that is not a positive number.
    bool SetResolution(int width, int height, bool fullScreen);
    bool SetRenderScale(float scale);
    // Any value <= 0 means no cap and reads back as -1.
    void SetTargetFrameRate(int framesPerSecond);
    // 0 to 4; other values are clamped, with a warning.
    void SetVSyncCount(int count);

    // The window's real size, e.g. after the user resized it.
    void ReportSize(int width, int height);

protected:
    virtual void Apply() {}

private:
    int width_ = 1280, height_ = 720;
    bool fullScreen_ = false;
    float renderScale_ = 1;
    int targetFrameRate_ = 60;
    int vSyncCount_ = 0;
};

// Headless: keeps the values and nothing more.
class NullDisplay final : public Display {};

}  // namespace eng
