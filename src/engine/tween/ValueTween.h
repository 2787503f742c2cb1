#pragma once
// A tween from the value its getter reads at start to a fixed end value, written
// through its setter. Any property plugs in through a getter/setter pair.
#include <functional>
#include <utility>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenCore.h"

namespace eng {

// Unclamped, so back eases overshoot; rotations take the short way.
inline float Interpolate(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 Interpolate(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
inline Vector3 Interpolate(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
inline Color Interpolate(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline Quaternion Interpolate(Quaternion a, Quaternion b, float t) { return Quaternion::Slerp(a, b, t); }

template <class T>
class ValueTween : public TweenCore {
public:
    ValueTween(std::function<T()> get, std::function<void(T)> set, T end, float seconds)
        : get_(std::move(get)), set_(std::move(set)), end_(end) {
        duration = seconds;
    }

protected:
    void Capture() override {
        if (get_) start_ = get_();
    }
    void Apply(float e) override {
        if (!set_) return;
        if (e == 1) {
            set_(end_);
        } else if (e == 0) {
            set_(start_);
        } else {
            set_(Interpolate(start_, end_, e));
        }
    }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T start_{};
    T end_;
};

}  // namespace eng
