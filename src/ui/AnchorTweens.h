#pragma once
// Tweens of one axis of an interface object's anchored position; the object's
// destruction ends them.
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace anchortween {
eng::Tween X(eng::RectTransform& rect, float end, float seconds);
eng::Tween Y(eng::RectTransform& rect, float end, float seconds);
}  // namespace anchortween
