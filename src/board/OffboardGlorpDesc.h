#pragma once

// A piece off the board, moved along a path: a launched piece, or a cleared
// or dropped one playing its effect. The board view draws it at its position
// with its scale and rotation; a board-relative piece is drawn with the board
// (shifted by the push level), a launched one in playfield units.

#include "board/Glorp.h"
#include "util/Path.h"
#include "util/RefCounter.h"
#include "util/RefPtr.h"
#include "util/Vec3.h"

class OffboardGlorpDesc : public virtual RefCounter {
public:
    // The position starts at start + the path's position at 0.
    OffboardGlorpDesc(const Glorp& glorp, const Vec3& start, Path* path, int durationMs, bool boardRelative);

    const Glorp& GetGlorp() const { return m_glorp; }
    void SetGlorp(const Glorp& glorp) { m_glorp = glorp; }
    Path* GetPath() const { return m_path.Get(); }
    void SetPath(Path* path) { m_path = path; }
    const Vec3& GetPosition() const { return m_position; }
    void SetPosition(const Vec3& position) { m_position = position; }
    // The displacement of the last move, not normalised.
    const Vec3& GetDirection() const { return m_direction; }
    void SetDirection(const Vec3& direction) { m_direction = direction; }
    const Vec3& GetStart() const { return m_start; }
    void SetStart(const Vec3& start) { m_start = start; }
    const Vec3& GetScale() const { return m_scale; }
    void SetScale(const Vec3& scale) { m_scale = scale; }
    float GetRotation() const { return m_rotation; }
    void SetRotation(float rotation) { m_rotation = rotation; }
    bool IsBoardRelative() const { return m_boardRelative; }
    int GetDuration() const { return m_duration; }
    void SetDuration(int durationMs) { m_duration = durationMs; }

protected:
    ~OffboardGlorpDesc() override = default;

private:
    Glorp m_glorp;
    RefPtr<Path> m_path;
    Vec3 m_position;
    Vec3 m_direction;
    Vec3 m_start;
    Vec3 m_scale;
    float m_rotation = 0;
    bool m_boardRelative;
    int m_duration;
};
