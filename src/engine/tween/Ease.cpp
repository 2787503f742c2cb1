/*
 * Computes each easing curve as a closed formula in t, with both ends settled before the switch.
 */
#include "engine/tween/Ease.h"

namespace eng {
namespace {
constexpr float kBack = 1.70158f;  // the usual overshoot, about 10 %
}

float Evaluate(Ease ease, float t) {
    if (!(t > 0)) return 0;  // also NaN
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
        // With t = 0.5, u is -0.5 and the result 1 + 0.25 * 0.35079, about 1.088: already past the
        // end.
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + u * u * ((kBack + 1) * u + kBack);
        }
    }
    return t;
}

}  // namespace eng
