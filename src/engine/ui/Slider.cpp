/*
 * Keeps a value within its limits and shows it through the anchors of the fill and handle parts.
 * Set is where a changed value is clamped, stored, shown and announced, in that order. A pointer
 * press or drag becomes a fraction of the slider's length, then a value by way of
 * set_normalizedValue. Loading writes the fields directly, and OnEnable places the parts.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/JsonRead.h"
#include "engine/assets/LoadContext.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ReadEnum.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Slider::set_minValue(float v) {
    if (!std::isfinite(v)) return;
    min_ = v;
    // Fits the current value to the new limit; listeners hear of it only if the value changes.
    Set(value_, true);
}

void Slider::set_maxValue(float v) {
    if (!std::isfinite(v)) return;
    max_ = v;
    Set(value_, true);
}

void Slider::set_direction(Direction d) {
    direction_ = d;
    PlaceParts();
}

void Slider::set_fillRect(RectTransform* r) {
    fill_ = r;
    PlaceParts();
}

void Slider::set_handleRect(RectTransform* r) {
    handle_ = r;
    PlaceParts();
}

void Slider::set_wholeNumbers(bool on) {
    whole_ = on;
    // Turning this on rounds the current value, so 2.6 becomes 3 if the limits allow it.
    Set(value_, true);
}

float Slider::Clamped(float v) const {
    // The limits may be given in either order, but clamp needs them sorted.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    if (whole_) {
        v = std::round(v);
        lo = std::ceil(lo);
        // Rounding inwards can cross the limits, which clamp does not allow: 0.2 and 0.8 become 1
        // and 0, so hi is raised to 1.
        hi = std::max(lo, std::floor(hi));
    }
    return std::clamp(v, lo, hi);
}

void Slider::Set(float v, bool notify) {
    if (!std::isfinite(v)) return;  // a value that is not a number changes nothing
    v = Clamped(v);
    // Also ends the chain when a listener sets the same value again, as value_ is stored before
    // the event goes out.
    if (v == value_) return;
    value_ = v;
    PlaceParts();
    if (notify) onValueChanged.Invoke(v);
}

void Slider::PlaceParts() {
    // Clamped because rounding to whole numbers can carry the value past a fractional limit, and
    // the anchors must stay inside the slider.
    float t = std::clamp(normalizedValue(), 0.0f, 1.0f);
    bool horizontal = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
    bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    // Anchors along the slider's axis; across it the parts span the whole slider.
    auto along = [horizontal](float lo, float hi, Vector2& min, Vector2& max) {
        min = horizontal ? Vector2{lo, 0} : Vector2{0, lo};
        max = horizontal ? Vector2{hi, 1} : Vector2{1, hi};
    };
    Vector2 min, max;
    if (RectTransform* f = fill_.get()) {
        // The fill grows from the starting end: at t 0.25 it spans 0 to 0.25, or 0.75 to 1 when
        // reversed.
        along(reversed ? 1 - t : 0, reversed ? 1 : t, min, max);
        f->SetAnchors(min, max);
    }
    if (RectTransform* h = handle_.get()) {
        float at = reversed ? 1 - t : t;
        // Both anchors meet at one point, so the handle's length along the axis comes from its
        // size delta alone.
        along(at, at, min, max);
        h->SetAnchors(min, max);
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    PlaceParts();
}

// Equal limits would divide by zero. Swapped limits work: with min 10 and max 0, a value of 7
// gives 0.3.
float Slider::normalizedValue() const { return min_ == max_ ? 0 : (value_ - min_) / (max_ - min_); }

void Slider::set_normalizedValue(float t) { set_value(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f)); }

// Adds Drag to the base's kinds, so that the value keeps following after the press.
bool Slider::HandlesPointer(PointerEventKind kind) const {
    return kind == PointerEventKind::Drag || Selectable::HandlesPointer(kind);
}

void Slider::OnPointer(PointerEvent& e) {
    Selectable::OnPointer(e);
    // Checked at every event, so a slider that loses interactability in the middle of a drag stops
    // following.
    if ((e.kind == PointerEventKind::Down || e.kind == PointerEventKind::Drag) && IsInteractable())
        FollowPointer(e.position);
}

void Slider::FollowPointer(Vector2 p) {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    Rect r = rt->screenRect();
    bool horizontal = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
    float length = horizontal ? r.width : r.height;
    // An object without a visible length has no position to measure, and the division below needs
    // one.
    if (!(length > 0)) return;
    float t = horizontal ? (p.x - r.x) / length : (p.y - r.y) / length;
    // The fraction was measured from the left or bottom, so it is mirrored: a pointer a quarter of
    // the way up a TopToBottom slider gives 0.75.
    if (direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom) t = 1 - t;
    set_normalizedValue(t);
}

void Slider::Load(const nlohmann::json& data, LoadContext& ctx) {
    Selectable::Load(data, ctx);
    static const std::pair<const char*, Direction> kDirections[] = {{"LeftToRight", Direction::LeftToRight},
                                                                    {"RightToLeft", Direction::RightToLeft},
                                                                    {"BottomToTop", Direction::BottomToTop},
                                                                    {"TopToBottom", Direction::TopToBottom}};
    direction_ = ReadEnum(data, "direction", kDirections, direction_, ctx);
    min_ = jsonread::Float(data, "minValue", min_);
    max_ = jsonread::Float(data, "maxValue", max_);
    whole_ = jsonread::Bool(data, "wholeNumbers", whole_);
    // Read after the limits and wholeNumbers, which Clamped uses. The value is assigned directly,
    // so loading does not invoke onValueChanged.
    value_ = Clamped(jsonread::Float(data, "value", value_));
    // Placed once the paths are found; later changes place them again.
    ctx.BindComponent(data, "fillRect", fill_);
    ctx.BindComponent(data, "handleRect", handle_);
}

void Slider::RemapRefs(const RefRemap& m) {
    fill_.Remap(m);
    handle_.Remap(m);
}

}  // namespace eng
