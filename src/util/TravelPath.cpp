/*
 * Collects timed segments and evaluates them at a fraction t of their total duration. GetPosition
 * relies on the m_totalTime that AddVec accumulates; scale and rotation are constant.
 */
#include "util/TravelPath.h"

#include <cmath>

void TravelPath::AddVec(const Vec3& vector, float speed, float duration, float acceleration)
{
    float length = vector.Mag();
    speed /= 1000.0f;
    // A negative duration is derived from length and speed: length 50 at speed 100 gives 50 / 0.1
    // = 500.
    if (duration < 0) {
        if (speed == 0) {
            speed = 1;
        }
        acceleration = 0;
        duration = std::fabs(length / speed);
    }
    m_segments.push_back(PathSegment{vector, length, speed, duration, acceleration});
    m_totalTime += duration;
}

Vec3 TravelPath::GetPosition(float t)
{
    if (m_segments.empty()) {
        return Vec3(0, 0, 0);
    }
    if (t > 1) {
        t = 1;
    }
    float elapsed = 0;
    float distance = 0;
    float fractionEnd = 0;
    const PathSegment* current = &m_segments.back();
    for (const PathSegment& segment : m_segments) {
        fractionEnd += segment.duration / m_totalTime;
        if (t < fractionEnd) {
            current = &segment;
            break;
        }
        // The last segment never counts as passed: at t = 1 the loop runs out and dt must still
        // start at its beginning.
        if (&segment != &m_segments.back()) {
            elapsed += segment.duration;
            distance += segment.vector.x;
        }
    }
    float dt = t * m_totalTime - elapsed;
    float s = distance + current->speed * dt + current->acceleration * dt * dt / 2;
    return Vec3(s, s, s);
}

Vec3 TravelPath::GetScale(float)
{
    return Vec3(1, 1, 1);
}

float TravelPath::GetRotation(float)
{
    return 0;
}
