/*
 * Supplies the plain float value types and scalar helpers that the rotation and collider code
 * computes with. Operators work component by component and compare exactly, while the longer
 * functions guard their divisions and acos calls so that degenerate vectors give a defined result.
 * Interpolation comes in clamped and unclamped forms, and the MoveTowards functions step by a
 * fixed distance rather than a fraction. Nothing here holds shared state, so calls may come in any
 * order.
 */
#pragma once
// Small value types for positions, directions, sizes and colours.
#include <algorithm>
#include <cmath>

namespace eng {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Division does not test s, so the caller must rule out zero.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vector2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    // Exact comparison without tolerance: results that differ by one rounding step are unequal.
    constexpr bool operator==(const Vector3&) const = default;
    // Index 0 is x, 1 is y and any other value gives z; there is no range check.
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    // Skips the square root, so compare it with squared limits: 1e-6 here means a length of 1e-3.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // A vector too short to have a direction normalises to zero, never to NaN.
    Vector3 Normalized() const {
        float m = Magnitude();
        return m > 1e-5f ? *this / m : Vector3{};
    }

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, since swapping the arguments flips the sign: Up x Forward is Right, Right x
    // Up is Forward. Parallel input gives zero, which callers use to detect it.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return a + (b - a) * t;
    }
    // t outside 0..1 extrapolates: 1.5 goes half the distance past b.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    // Turns the direction along the arc and blends the length linearly. With a
    // zero-length end it blends linearly; opposite directions turn about an axis
    // perpendicular to them.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        const float ma = a.Magnitude(), mb = b.Magnitude();
        // Both lengths are divisors below, so a near-zero one must leave here.
        if (ma < 1e-6f || mb < 1e-6f) return Lerp(a, b, t);
        const Vector3 na = a / ma, nb = b / mb;
        const float d = std::clamp(Dot(na, nb), -1.0f, 1.0f);
        // From (2, 0, 0) to (0, 4, 0) at t = 0.5 the length is 3 and the angle 45 degrees, giving
        // about (2.12, 2.12, 0).
        const float length = ma + (mb - ma) * t;
        // Nearly parallel directions leave almost nothing of ortho to normalise, so a linear blend
        // stands in for the arc.
        if (d > 0.9999f) return Lerp(na, nb, t).Normalized() * length;
        // Removing the part of nb along na leaves the direction, square to na, in which the arc
        // sets off.
        Vector3 ortho = nb - na * d;
        // For opposite directions that remainder vanishes too. The 0.9 test picks a helper axis
        // that is not close to na, so the cross product cannot collapse.
        if (d < -0.9999f) ortho = Cross(na, std::fabs(na.x) < 0.9f ? Right() : Up());
        ortho = ortho.Normalized();
        const float angle = std::acos(d) * t;
        return (na * std::cos(angle) + ortho * std::sin(angle)) * length;
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.Magnitude();
        // Returning target itself avoids overshoot and lets callers test arrival with ==. The
        // second test keeps the division below from a zero length even when maxDelta is negative.
        if (m <= maxDelta || m < 1e-6f) return target;
        return current + d / m * maxDelta;
    }
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) {
        float sq = normal.SqrMagnitude();
        if (sq < 1e-12f) return v;
        // Dividing by the squared length means normal need not be a unit vector: (1, 2, 3) with
        // normal (0, 2, 0) gives (1, 0, 3).
        return v - normal * (Dot(v, normal) / sq);
    }
    // Angle in degrees; zero-length input gives 0.
    static float Angle(Vector3 a, Vector3 b) {
        float d = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
        if (d < 1e-15f) return 0;
        // The clamp absorbs rounding that would take the cosine outside the domain of acos.
        return std::acos(std::clamp(Dot(a, b) / d, -1.0f, 1.0f)) * 57.29578f;
    }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// Defaults to opaque white. Channels are stored as given, without clamping to 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Lerp(Color x, Color y, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
};

namespace mathf {
constexpr float Deg2Rad = 0.017453292f;
constexpr float Rad2Deg = 57.29578f;
constexpr float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Clamps t, so for finite input the result stays between a and b apart from rounding.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Steps by at most maxDelta without overshooting: from 1 towards 5 by 3 gives 4, then 5. maxDelta
// is expected to be non-negative.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
inline bool Approximately(float a, float b) {
    // The tolerance is relative for magnitudes above 1 and a flat 1e-6 below: near 1000 it is
    // about 0.001, so 1000 and 1000.0005 match, while 0 and 0.000002 do not.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
}  // namespace mathf

}  // namespace eng
