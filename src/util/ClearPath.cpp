/*
 * Shrinks x and y linearly to zero while z keeps scale 1.
 */
#include "util/ClearPath.h"

#include "util/MathConstants.h"

Vec3 ClearPath::GetPosition(float)
{
    return Vec3(0, 0, 0);
}

Vec3 ClearPath::GetScale(float t)
{
    return Vec3(1 - t, 1 - t, 1);
}

float ClearPath::GetRotation(float t)
{
    return t * PI_2;
}
