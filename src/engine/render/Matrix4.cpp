/*
 * Builds and combines the transforms used for drawing. Vectors are columns, so in a * b the
 * right-hand matrix b acts first, and the translation sits in the last column. The builders start
 * from the identity that a new Matrix4 holds and write only the cells that differ. View and the
 * two projections belong together: View makes forward -z, which the projections map to depths from
 * -1 at the near plane to 1 at the far plane.
 */
#include "engine/render/Matrix4.h"

#include <cmath>

namespace eng {

Matrix4 Matrix4::Translate(Vector3 t) {
    Matrix4 r;
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

Matrix4 Matrix4::Scale(Vector3 s) {
    Matrix4 r;
    r.at(0, 0) = s.x;
    r.at(1, 1) = s.y;
    r.at(2, 2) = s.z;
    return r;
}

Matrix4 Matrix4::Rotate(Quaternion q) {
    Matrix4 r;
    // The columns of a rotation are the images of the three axes.
    Vector3 cols[3] = {q * Vector3::Right(), q * Vector3::Up(), q * Vector3::Forward()};
    for (int c = 0; c < 3; ++c) {
        r.at(0, c) = cols[c].x;
        r.at(1, c) = cols[c].y;
        r.at(2, c) = cols[c].z;
    }
    return r;
}

Matrix4 Matrix4::TRS(Vector3 t, Quaternion q, Vector3 s) {
    Matrix4 r = Rotate(q);
    for (int c = 0; c < 3; ++c) {
        // Scaling column c equals multiplying by Scale on the right, so scale acts before
        // rotation. Unrotated, with x scale 2 and x translation 5, the point x = 1 goes to 7.
        float k = s[c];
        for (int row = 0; row < 3; ++row) r.at(row, c) *= k;
    }
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

Matrix4 Matrix4::Perspective(float fovYDeg, float aspect, float n, float f) {
    Matrix4 r;
    float t = 1.0f / std::tan(fovYDeg * mathf::Deg2Rad * 0.5f);
    r.at(0, 0) = t / aspect;
    r.at(1, 1) = t;
    r.at(2, 2) = (f + n) / (n - f);
    r.at(2, 3) = 2 * f * n / (n - f);
    // Makes w equal to -z, the distance ahead, which MultiplyPoint then divides by. At z = -n the
    // depth row gives -n over w = n, so -1; at z = -f it gives f over f, so 1.
    r.at(3, 2) = -1;
    r.at(3, 3) = 0;
    return r;
}

Matrix4 Matrix4::Orthographic(float halfHeight, float aspect, float n, float f) {
    Matrix4 r;
    r.at(0, 0) = 1.0f / (halfHeight * aspect);
    r.at(1, 1) = 1.0f / halfHeight;
    r.at(2, 2) = -2.0f / (f - n);
    r.at(2, 3) = -(f + n) / (f - n);
    return r;
}

Matrix4 Matrix4::View(Vector3 position, Quaternion rotation) {
    // Inverse of the eye's pose, then z flipped so that forward becomes -z.
    Matrix4 inv = Rotate(Quaternion::Inverse(rotation)) * Translate(-position);
    // For an unrotated eye at (0, 0, -10), the world origin is at z = 10 after the inverse and at
    // -10 after this flip.
    for (int c = 0; c < 4; ++c) inv.at(2, c) = -inv.at(2, c);
    return inv;
}

Matrix4 Matrix4::operator*(const Matrix4& o) const {
    Matrix4 r;
    for (int row = 0; row < 4; ++row)
        for (int c = 0; c < 4; ++c) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, c);
            r.at(row, c) = s;
        }
    return r;
}

Vector4 Matrix4::operator*(Vector4 v) const {
    float in[4] = {v.x, v.y, v.z, v.w};
    float out[4] = {};
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < 4; ++k) out[row] += at(row, k) * in[k];
    return {out[0], out[1], out[2], out[3]};
}

Vector3 Matrix4::MultiplyPoint(Vector3 p) const {
    Vector4 r = *this * Vector4{p.x, p.y, p.z, 1};
    // A w of nearly 0, such as a point level with the eye in a perspective view, has no finite
    // image; it is left undivided.
    float w = std::fabs(r.w) > 1e-12f ? r.w : 1.0f;
    return {r.x / w, r.y / w, r.z / w};
}

Vector3 Matrix4::MultiplyVector(Vector3 v) const {
    // With w = 0 the last column drops out, so directions turn and scale but do not shift.
    Vector4 r = *this * Vector4{v.x, v.y, v.z, 0};
    return {r.x, r.y, r.z};
}

Matrix4 Matrix4::Transposed() const {
    Matrix4 r;
    for (int row = 0; row < 4; ++row)
        for (int c = 0; c < 4; ++c) r.at(row, c) = at(c, row);
    return r;
}

Matrix4 Matrix4::Inverse() const {
    // Gauss-Jordan elimination with partial pivoting.
    float a[4][8];
    for (int row = 0; row < 4; ++row)
        for (int c = 0; c < 4; ++c) {
            // The left half starts as this matrix and the right half as the identity; the row
            // steps that reduce the left to the identity turn the right into the inverse.
            a[row][c] = at(row, c);
            a[row][c + 4] = row == c ? 1.0f : 0.0f;
        }
    for (int c = 0; c < 4; ++c) {
        int pivot = c;
        for (int row = c + 1; row < 4; ++row)
            if (std::fabs(a[row][c]) > std::fabs(a[pivot][c])) pivot = row;
        // No usable pivot in this column means the matrix is singular. A caller cannot tell the
        // identity returned here from a real inverse.
        if (std::fabs(a[pivot][c]) < 1e-12f) return Identity();
        if (pivot != c)
            for (int k = 0; k < 8; ++k) std::swap(a[c][k], a[pivot][k]);
        float d = a[c][c];
        for (int k = 0; k < 8; ++k) a[c][k] /= d;
        for (int row = 0; row < 4; ++row) {
            if (row == c) continue;
            // Copied first, because the loop below overwrites a[row][c] at k = c.
            float f = a[row][c];
            if (f == 0) continue;
            for (int k = 0; k < 8; ++k) a[row][k] -= f * a[c][k];
        }
    }
    Matrix4 r;
    for (int row = 0; row < 4; ++row)
        for (int c = 0; c < 4; ++c) r.at(row, c) = a[row][c + 4];
    return r;
}

}  // namespace eng
