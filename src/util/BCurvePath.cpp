/*
 * Weighs control and end by t, the zero start dropping out: t = 0.5 gives control/2 + end/4.
 */
#include "util/BCurvePath.h"

BCurvePath::BCurvePath(const Vec3& control, const Vec3& end) : m_control(control), m_end(end) {}

Vec3 BCurvePath::GetPosition(float t)
{
    return m_control * (2 * t * (1 - t)) + m_end * (t * t);
}

Vec3 BCurvePath::GetScale(float)
{
    return Vec3(1, 1, 1);
}

float BCurvePath::GetRotation(float)
{
    return 0;
}
