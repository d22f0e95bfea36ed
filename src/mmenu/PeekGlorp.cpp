/*
 * Turns elapsed time into a pose on the path.
 */
#include "mmenu/PeekGlorp.h"

#include <algorithm>

PeekGlorp::PeekGlorp(const Glorp& glorp, Path* path, unsigned duration)
    : m_glorp(glorp), m_path(path), m_duration(duration)
{
    // Gives the piece a pose before its first draw.
    Update(0);
}

bool PeekGlorp::Update(unsigned elapsed)
{
    const float ratio = static_cast<float>(elapsed) / static_cast<float>(m_duration);
    const float t = std::min(ratio, 1.0f);
    const Vec3 position = m_path->GetPosition(t);
    const Vec3 scale = m_path->GetScale(t);
    const float rotation = m_path->GetRotation(t);
    // Must precede the assignments below, which overwrite the old pose.
    m_moved = !(position == m_position && scale == m_scale && rotation == m_rotation);
    m_position = position;
    m_scale = scale;
    m_rotation = rotation;
    // Strictly greater: with a duration of 2000, 2000 ms still returns false and 2001 true.
    return ratio > 1;
}
