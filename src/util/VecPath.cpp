/*
 * Maps t to a distance along the joined segments and sums vectors up to it.
 */
#include "util/VecPath.h"

void VecPath::AddVec(const Vec3& vector)
{
    float length = vector.Mag();
    m_segments.push_back(PathSegment{vector, length});
    m_length += length;
}

Vec3 VecPath::GetPosition(float t)
{
    if (t < 0) {
        t = 0;
    } else if (t > 1) {
        t = 1;
    }
    float distance = t * m_length;
    Vec3 position;
    for (const PathSegment& segment : m_segments) {
        // Distance stays non-negative, so a zero-length segment fails this test and never divides.
        // Lengths 30 and 10 at t 0.875 give 5 / 10 of the second.
        if (distance - segment.length < 0) {
            position += segment.vector * (distance / segment.length);
            break;
        }
        position += segment.vector;
        distance -= segment.length;
    }
    return position;
}

Vec3 VecPath::GetScale(float)
{
    return Vec3(1, 1, 1);
}

float VecPath::GetRotation(float)
{
    return 0;
}
