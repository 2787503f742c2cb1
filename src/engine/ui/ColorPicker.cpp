/*
 * Maps a pointer position across the picker's rectangle to a hue and stores it as the colour. A
 * press or drag runs from OnPointer through FollowPointer and HueAt to set_color, which calls the
 * listeners. Init and Load store a colour silently.
 */
#include "engine/ui/ColorPicker.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
bool Finite(Color c) { return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a); }
}  // namespace

// Each sixth of the strip ramps one channel while the other two hold. For t = 0.25, h is 1.5, so
// sector 1 with f = 0.5 gives {0.5, 1, 0}, between yellow and green.
Color ColorPicker::HueAt(float t) {
    const float h = std::clamp(t, 0.0f, 1.0f) * 6;
    // At t = 1, h is 6; the cap keeps it in the last sector with f = 1, which gives red again.
    const int sector = std::min(static_cast<int>(h), 5);
    const float f = h - static_cast<float>(sector);
    switch (sector) {
        case 0: return {1, f, 0, 1};
        case 1: return {1 - f, 1, 0, 1};
        case 2: return {0, 1, f, 1};
        case 3: return {0, 1 - f, 1, 1};
        case 4: return {f, 0, 1, 1};
        default: return {1, 0, 1 - f, 1};
    }
}

void ColorPicker::Init(Color c) {
    if (!Finite(c)) return;
    color_ = c;
}

// Listeners are called even when the colour is unchanged; a non-finite colour is dropped without a
// call.
void ColorPicker::set_color(Color c) {
    if (!Finite(c)) return;
    color_ = c;
    onColorChanged.Invoke(c);
}

bool ColorPicker::HandlesPointer(PointerEventKind kind) const {
    return kind == PointerEventKind::Drag || Selectable::HandlesPointer(kind);
}

void ColorPicker::OnPointer(PointerEvent& e) {
    Selectable::OnPointer(e);
    if ((e.kind == PointerEventKind::Down || e.kind == PointerEventKind::Drag) && IsInteractable())
        FollowPointer(e.position);
}

void ColorPicker::FollowPointer(Vector2 p) {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    const Rect r = rt->screenRect();
    // Avoids dividing by an empty width. A drag beyond either edge is clamped by HueAt.
    if (!(r.width > 0)) return;
    set_color(HueAt((p.x - r.x) / r.width));
}

void ColorPicker::Load(const nlohmann::json& data, LoadContext& ctx) {
    Selectable::Load(data, ctx);
    color_ = jsonread::Colour(data, "color", color_);
}

}  // namespace eng
