/*
 * Builds a piece that already stands on its path, which must therefore not be null.
 */
#include "board/OffboardGlorpDesc.h"

OffboardGlorpDesc::OffboardGlorpDesc(const Glorp& glorp, const Vec3& start, Path* path, int durationMs,
                                     bool boardRelative)
    : m_glorp(glorp), m_path(path), m_start(start), m_boardRelative(boardRelative), m_duration(durationMs)
{
    m_position = start + m_path->GetPosition(0);
}
