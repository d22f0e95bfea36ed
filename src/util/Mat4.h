#pragma once

// A 4 x 4 float matrix in OpenGL's column-major order: row i, column j is
// m[4j + i]; the translation is m[12], m[13], m[14].

#include "util/Vec3.h"

class Mat4 {
public:
    // The identity.
    constexpr Mat4() : m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}
    explicit Mat4(const float values[16]);

    bool operator==(const Mat4& other) const;
    bool operator!=(const Mat4& other) const { return !(*this == other); }
    // this x other: applying the product applies `other` first.
    Mat4 operator*(const Mat4& other) const;
    // The point transformed; divided by w unless w is exactly 1.
    Vec3 operator*(const Vec3& point) const;

    static const Mat4 Identity;

    float m[16];
};
