/*
 * Turns a screen size into the scale and root frame for a canvas's children, and keeps the shared
 * list of enabled canvases. ScreenFrame relies on ScaleFactor, which blends the width and height
 * ratios by match_. OnEnable appends to the list and OnDisable takes the canvas out, so one that
 * is enabled again moves to the end.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/JsonRead.h"

namespace eng {

void Canvas::set_sortOrder(int order) {
    if (order == sortOrder_) return;
    sortOrder_ = order;
    MarkStructureChanged();
}

void Canvas::set_matchWidthOrHeight(float m) {
    // std::clamp would let a NaN through, so a non-finite value becomes the even blend.
    match_ = std::isfinite(m) ? std::clamp(m, 0.0f, 1.0f) : 0.5f;
    MarkLayoutChanged();
}

float Canvas::ScaleFactor(Vector2 screen) const {
    // The negated form also catches NaN; the divisions and logarithms below need positive sizes.
    if (!(referenceResolution_.x > 0) || !(referenceResolution_.y > 0) || !(screen.x > 0) || !(screen.y > 0))
        return 1;
    // Blend in log space, so that twice as wide and half as high cancel out.
    float w = std::log2(screen.x / referenceResolution_.x);
    float h = std::log2(screen.y / referenceResolution_.y);
    // With reference 1280x720, screen 2560x720 and match 0.5, w is 1 and h is 0, giving 2^0.5,
    // about 1.41.
    return std::exp2(w + (h - w) * match_);
}

RectFrame Canvas::ScreenFrame(Vector2 screen) const {
    float s = ScaleFactor(screen);
    Vector2 size = screen / s;
    RectFrame f;
    f.local = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    f.pivotOnScreen = screen * 0.5f;
    f.unit = {s, s};
    return f;
}

void Canvas::Load(const nlohmann::json& data, LoadContext& ctx) {
    Component::Load(data, ctx);
    sortOrder_ = jsonread::Int(data, "sortOrder", sortOrder_);
    referenceResolution_ = jsonread::Vec2(data, "referenceResolution", referenceResolution_);
    set_matchWidthOrHeight(jsonread::Float(data, "matchWidthOrHeight", match_));
}

void Canvas::OnEnable() {
    UiBehaviour::OnEnable();
    enabled_.push_back(this);
}

void Canvas::OnDisable() {
    UiBehaviour::OnDisable();
    enabled_.erase(std::remove(enabled_.begin(), enabled_.end(), this), enabled_.end());
}

}  // namespace eng
