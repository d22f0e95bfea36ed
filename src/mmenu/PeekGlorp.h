#pragma once

// One piece peeking into the main menu's logo window: its value and its
// pose along a path, taken at the time since it started.

#include "board/Glorp.h"
#include "util/Path.h"
#include "util/RefCounter.h"
#include "util/RefPtr.h"
#include "util/Vec3.h"

class PeekGlorp : public RefCounter {
public:
    // Starts at the path's first pose.
    PeekGlorp(const Glorp& glorp, Path* path, unsigned duration);

    // Poses the piece `elapsed` ms into its run (the path's end pose after
    // the run); true once the run is over.
    bool Update(unsigned elapsed);
    // The last Update changed the pose: the picture needs another frame.
    bool HasMoved() const { return m_moved; }

    const Glorp& GetGlorp() const { return m_glorp; }
    const Vec3& GetPosition() const { return m_position; }
    const Vec3& GetScale() const { return m_scale; }
    float GetRotation() const { return m_rotation; }

private:
    ~PeekGlorp() override = default;

    Glorp m_glorp;
    RefPtr<Path> m_path;
    Vec3 m_position;
    Vec3 m_scale{1, 1, 1};
    float m_rotation = 0;
    bool m_moved = false;
    unsigned m_duration;
};
