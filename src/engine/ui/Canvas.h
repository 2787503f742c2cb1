#pragma once
// The root of a screen of interface. Its rectangle is the whole screen; its
// children are laid out in reference units that scale with the screen, so a
// layout made for the reference resolution fills any screen. Canvases draw in
// order of sortOrder (higher on top); equal orders draw in the order they were
// enabled. A canvas inside another canvas is part of the outer one.
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBehaviour.h"

namespace eng {

class Canvas : public UiBehaviour {
public:
    int sortOrder() const { return sortOrder_; }
    void set_sortOrder(int order);
    Vector2 referenceResolution() const { return referenceResolution_; }
    void set_referenceResolution(Vector2 r) {
        referenceResolution_ = r;
        MarkLayoutChanged();
    }
    // 0 scales with the screen's width, 1 with its height, values between blend the two.
    float matchWidthOrHeight() const { return match_; }
    void set_matchWidthOrHeight(float m);

    // Screen pixels per reference unit on a screen of that size.
    float ScaleFactor(Vector2 screenSize) const;
    // The canvas's frame on a screen of that size: the whole screen, pivot at its centre.
    RectFrame ScreenFrame(Vector2 screenSize) const;

    // Enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& Enabled() { return enabled_; }

    void Load(const nlohmann::json& data, LoadContext& ctx) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortOrder_ = 0;
    Vector2 referenceResolution_{1280, 720};
    float match_ = 0.5f;
    static inline std::vector<Canvas*> enabled_;
};

}  // namespace eng
