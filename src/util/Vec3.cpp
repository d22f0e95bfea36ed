/*
 * Component-wise vector arithmetic; the compound operators change the vector in place and return
 * it for chaining.
 */
#include "util/Vec3.h"

#include <cmath>

const Vec3 Vec3::Origin(0, 0, 0);

float Vec3::Mag() const
{
    return std::sqrt(x * x + y * y + z * z);
}

void Vec3::Normalize()
{
    float length = Mag();
    // Dividing a zero vector by its length would make each component NaN.
    if (length != 0) {
        *this /= length;
    }
}

Vec3& Vec3::operator+=(const Vec3& other)
{
    x += other.x;
    y += other.y;
    z += other.z;
    return *this;
}

Vec3& Vec3::operator-=(const Vec3& other)
{
    x -= other.x;
    y -= other.y;
    z -= other.z;
    return *this;
}

Vec3& Vec3::operator*=(float factor)
{
    x *= factor;
    y *= factor;
    z *= factor;
    return *this;
}

Vec3& Vec3::operator/=(float divisor)
{
    x /= divisor;
    y /= divisor;
    z /= divisor;
    return *this;
}
