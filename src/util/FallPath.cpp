/*
 * Follows a Bezier arc from zero offset, turning linearly: at t = 0.5 it has turned half of
 * m_spin.
 */
#include "util/FallPath.h"

FallPath::FallPath(const Vec3& control, const Vec3& end, float spin)
    : m_control(control), m_end(end), m_spin(spin)
{
}

Vec3 FallPath::GetPosition(float t)
{
    return m_control * (2 * t * (1 - t)) + m_end * (t * t);
}

Vec3 FallPath::GetScale(float)
{
    return Vec3(1, 1, 1);
}

float FallPath::GetRotation(float t)
{
    return t * m_spin;
}
