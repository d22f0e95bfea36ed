#pragma once

// A point or direction in the 800 x 600 logical space (x right, y down, z depth).

class Vec3 {
public:
    constexpr Vec3() : x(0), y(0), z(0) {}
    constexpr Vec3(float px, float py, float pz) : x(px), y(py), z(pz) {}

    // The length, in single precision.
    float Mag() const;
    // Divides by the length; a zero vector stays zero.
    void Normalize();
    float Dot(const Vec3& other) const { return x * other.x + y * other.y + z * other.z; }
    Vec3 Cross(const Vec3& other) const
    {
        return Vec3(y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x);
    }

    Vec3 operator+(const Vec3& other) const { return Vec3(x + other.x, y + other.y, z + other.z); }
    Vec3 operator-(const Vec3& other) const { return Vec3(x - other.x, y - other.y, z - other.z); }
    Vec3 operator-() const { return Vec3(-x, -y, -z); }
    Vec3 operator*(float factor) const { return Vec3(x * factor, y * factor, z * factor); }
    Vec3 operator/(float divisor) const { return Vec3(x / divisor, y / divisor, z / divisor); }
    Vec3& operator+=(const Vec3& other);
    Vec3& operator-=(const Vec3& other);
    Vec3& operator*=(float factor);
    Vec3& operator/=(float divisor);
    bool operator==(const Vec3& other) const { return x == other.x && y == other.y && z == other.z; }
    bool operator!=(const Vec3& other) const { return !(*this == other); }

    static const Vec3 Origin;

    float x;
    float y;
    float z;
};

inline Vec3 operator*(float factor, const Vec3& v) { return v * factor; }
