#pragma once
// A 4x4 matrix for drawing: column-major, as uploaded to shaders. World space is
// the engine's (x right, y up, z forward); view matrices turn it into a camera
// space looking down -z, so projections follow the usual clip-space form.
#include <array>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace eng {

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
};

struct Matrix4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }
    const float* data() const { return m.data(); }

    static Matrix4 Identity() { return {}; }
    static Matrix4 Translate(Vector3 t);
    static Matrix4 Scale(Vector3 s);
    static Matrix4 Rotate(Quaternion q);
    // Translation * rotation * scale.
    static Matrix4 TRS(Vector3 t, Quaternion r, Vector3 s);
    // fovYDeg is the vertical field of view; aspect is width / height.
    static Matrix4 Perspective(float fovYDeg, float aspect, float nearPlane, float farPlane);
    // halfHeight is half the visible height in world units.
    static Matrix4 Orthographic(float halfHeight, float aspect, float nearPlane, float farPlane);
    // The camera space of an eye at position with rotation (looking along its forward).
    static Matrix4 View(Vector3 position, Quaternion rotation);

    Matrix4 operator*(const Matrix4& o) const;
    Vector4 operator*(Vector4 v) const;
    Vector3 MultiplyPoint(Vector3 p) const;   // with the perspective divide
    Vector3 MultiplyVector(Vector3 v) const;  // ignores translation
    // Inverse of a general matrix; the identity when it is singular.
    Matrix4 Inverse() const;
    Matrix4 Transposed() const;
};

}  // namespace eng
