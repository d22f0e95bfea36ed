/*
 * Compares and multiplies matrices and transforms points, on column-major storage.
 */
#include "util/Mat4.h"

#include <cstring>

const Mat4 Mat4::Identity;

Mat4::Mat4(const float values[16])
{
    std::memcpy(m, values, sizeof(m));
}

bool Mat4::operator==(const Mat4& other) const
{
    for (int i = 0; i < 16; ++i) {
        // Compared as floats, not bytes: -0 equals 0, and NaN equals nothing, itself included.
        if (m[i] != other.m[i]) {
            return false;
        }
    }
    return true;
}

Mat4 Mat4::operator*(const Mat4& other) const
{
    Mat4 product;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) {
                sum += m[4 * k + row] * other.m[4 * column + k];
            }
            product.m[4 * column + row] = sum;
        }
    }
    return product;
}

Vec3 Mat4::operator*(const Vec3& p) const
{
    float x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
    float y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
    float z = m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14];
    float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    // A bottom row of 0, 0, 0, 1 gives w = 1 for finite points and skips the division; w = 2
    // halves x, y and z.
    if (w != 1.0f) {
        return Vec3(x / w, y / w, z / w);
    }
    return Vec3(x, y, z);
}
