#pragma once
// Punch and shake: the value moves away from where it started along a curve of
// offsets and comes back. The curve's last key is zero, so the tween ends exactly
// at the start value.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/tween/ValueTween.h"

namespace eng {

// Keys at equal spacing over the tween: 0, the punch, a decaying swing back and
// forth (the backward swings scaled by elasticity 0..1), then 0.
std::vector<Vector3> PunchKeys(Vector3 punch, int vibrato, float elasticity);
// Keys at equal spacing: 0, then vibrato × seconds random offsets of the strength
// per axis (each direction turned up to randomness degrees from the reverse of the
// last one, shrinking towards the end with fadeOut), then 0.
std::vector<Vector3> ShakeKeys(Vector3 strength, int vibrato, float seconds, float randomness, bool fadeOut,
                               uint32_t seed);
// The offset at progress e, linear between keys.
Vector3 SampleKeys(const std::vector<Vector3>& keys, float e);

inline Vector3 Offset(Vector3 start, Vector3 by) { return start + by; }
// Rotations take the offset as Euler degrees.
inline Quaternion Offset(Quaternion start, Vector3 by) { return start * Quaternion::Euler(by); }

template <class T>
class OffsetTween : public PropertyTween<T> {
public:
    OffsetTween(std::function<T()> get, std::function<void(T)> set, std::vector<Vector3> keys, float seconds)
        : PropertyTween<T>(std::move(get), std::move(set), seconds), keys_(std::move(keys)) {}

protected:
    void Apply(float e) override {
        Vector3 by = SampleKeys(keys_, e);
        this->Write(by == Vector3::Zero() ? this->start_ : Offset(this->start_, by));
    }

private:
    std::vector<Vector3> keys_;
};

}  // namespace eng
