#pragma once
// Easing curves: map a tween's linear progress 0..1 to the eased progress.
// The back curves leave 0..1 on purpose (InBack dips below 0, OutBack overshoots 1).
namespace eng {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InBack, OutBack };

// The curve new tweens get unless they set one.
constexpr Ease kDefaultEase = Ease::OutQuad;

// Exactly 0 at t <= 0 and exactly 1 at t >= 1, so tweens land on their end values.
float Evaluate(Ease ease, float t);

}  // namespace eng
