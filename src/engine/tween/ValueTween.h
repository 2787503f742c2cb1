#pragma once
// Tweens of a property reached through a getter and a setter: its value at the
// start is read once; ValueTween then moves it to a fixed end value.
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

// A property reached through a getter and a setter, read once when the tween starts.
template <class T>
class PropertyTween : public TweenCore {
public:
    PropertyTween(std::function<T()> get, std::function<void(T)> set, float seconds)
        : get_(std::move(get)), set_(std::move(set)) {
        duration = seconds;
    }

protected:
    void Capture() override {
        if (get_) start_ = get_();
    }
    void Write(T v) {
        if (set_) set_(v);
    }
    T start_{};

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
};

template <class T>
class ValueTween : public PropertyTween<T> {
public:
    ValueTween(std::function<T()> get, std::function<void(T)> set, T end, float seconds)
        : PropertyTween<T>(std::move(get), std::move(set), seconds), end_(end) {}

protected:
    void Apply(float e) override {
        const T& start = this->start_;
        this->Write(e == 1 ? end_ : e == 0 ? start : Interpolate(start, end_, e));
    }

private:
    T end_;
};

}  // namespace eng
