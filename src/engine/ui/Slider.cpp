#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ReadEnum.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Slider::set_minValue(float v) {
    if (!std::isfinite(v)) return;
    min_ = v;
    Set(value_, true);
}

void Slider::set_maxValue(float v) {
    if (!std::isfinite(v)) return;
    max_ = v;
    Set(value_, true);
}

void Slider::set_wholeNumbers(bool on) {
    whole_ = on;
    Set(value_, true);
}

float Slider::Clamped(float v) const {
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    if (whole_) {
        v = std::round(v);
        lo = std::ceil(lo);
        hi = std::max(lo, std::floor(hi));
    }
    return std::clamp(v, lo, hi);
}

void Slider::Set(float v, bool notify) {
    if (!std::isfinite(v)) return;  // a value that is not a number changes nothing
    v = Clamped(v);
    if (v == value_) return;
    value_ = v;
    if (notify) onValueChanged.Invoke(v);
}

float Slider::normalizedValue() const { return min_ == max_ ? 0 : (value_ - min_) / (max_ - min_); }

void Slider::set_normalizedValue(float t) { set_value(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f)); }

bool Slider::HandlesPointer(PointerEventKind kind) const {
    return kind == PointerEventKind::Drag || Selectable::HandlesPointer(kind);
}

void Slider::OnPointer(PointerEvent& e) {
    Selectable::OnPointer(e);
    if ((e.kind == PointerEventKind::Down || e.kind == PointerEventKind::Drag) && IsInteractable())
        FollowPointer(e.position);
}

void Slider::FollowPointer(Vector2 p) {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    Rect r = rt->screenRect();
    bool horizontal = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
    float length = horizontal ? r.width : r.height;
    if (!(length > 0)) return;
    float t = horizontal ? (p.x - r.x) / length : (p.y - r.y) / length;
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
    value_ = Clamped(jsonread::Float(data, "value", value_));
}

}  // namespace eng
