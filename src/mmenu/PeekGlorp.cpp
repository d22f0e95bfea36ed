#include "mmenu/PeekGlorp.h"

#include <algorithm>

PeekGlorp::PeekGlorp(const Glorp& glorp, Path* path, unsigned duration)
    : m_glorp(glorp), m_path(path), m_duration(duration)
{
    Update(0);
}

bool PeekGlorp::Update(unsigned elapsed)
{
    const float ratio = static_cast<float>(elapsed) / static_cast<float>(m_duration);
    const float t = std::min(ratio, 1.0f);
    m_position = m_path->GetPosition(t);
    m_scale = m_path->GetScale(t);
    m_rotation = m_path->GetRotation(t);
    return ratio > 1;
}
