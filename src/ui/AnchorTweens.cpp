/*
 * Pairs a getter and a setter for a rectangle's anchored position and hands both to the engine's
 * tween of one axis.
 */
#include "ui/AnchorTweens.h"

#include "engine/tween/Tweens.h"

namespace anchortween {
namespace {
// Captures a Ref, not the reference itself, so a read after the rectangle is destroyed gives (0,
// 0) instead of touching a dead object.
eng::Getter<eng::Vector2> Get(eng::RectTransform& rect) {
    eng::Ref<eng::RectTransform> target(&rect);
    return [target] { return target ? target->anchoredPosition() : eng::Vector2{}; };
}
eng::Setter<eng::Vector2> Set(eng::RectTransform& rect) {
    eng::Ref<eng::RectTransform> target(&rect);
    // A write that comes after the rectangle is gone is dropped.
    return [target](eng::Vector2 p) {
        if (target) target->set_anchoredPosition(p);
    };
}
}  // namespace

eng::Tween X(eng::RectTransform& rect, float end, float seconds) {
    return eng::Tweens::AnchorPosX(&rect, Get(rect), Set(rect), end, seconds);
}

eng::Tween Y(eng::RectTransform& rect, float end, float seconds) {
    return eng::Tweens::AnchorPosY(&rect, Get(rect), Set(rect), end, seconds);
}
}  // namespace anchortween
