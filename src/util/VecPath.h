#pragma once

// A polyline walked at an even pace: the flying piece with its wall bounces.

#include <list>

#include "util/Path.h"

class VecPath final : public Path {
public:
    struct PathSegment {
        Vec3 vector;
        float length;
    };
    using SegmentIterator = std::list<PathSegment>::const_iterator;

    VecPath() = default;

    void AddVec(const Vec3& vector);
    float GetLength() const { return m_length; }
    SegmentIterator Begin() const { return m_segments.begin(); }
    SegmentIterator End() const { return m_segments.end(); }

    // t is limited to [0, 1].
    Vec3 GetPosition(float t) override;
    Vec3 GetScale(float t) override;
    float GetRotation(float t) override;

private:
    std::list<PathSegment> m_segments;
    float m_length = 0;
};
