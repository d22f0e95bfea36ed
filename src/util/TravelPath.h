#pragma once

// A one-dimensional travel in timed segments (the cannon's robot and
// bubble): each segment moves by its vector's x at a speed with an
// acceleration. The position is (s, s, s) for the distance s travelled.

#include <list>

#include "util/Path.h"

class TravelPath final : public Path {
public:
    struct PathSegment {
        Vec3 vector;
        float length;
        float speed;         // pixels per millisecond
        float duration;      // milliseconds
        float acceleration;  // pixels per millisecond squared
    };

    TravelPath() = default;

    // `speed` in pixels per second. A negative duration asks for the time
    // the vector takes at that speed (no acceleration; speed 0 counts as
    // 1 pixel per millisecond). A zero vector at speed 0 is a pause.
    void AddVec(const Vec3& vector, float speed, float duration, float acceleration);
    // Milliseconds: the owner's duration for the path.
    float GetTotalTime() const { return m_totalTime; }

    // t is limited to at most 1.
    Vec3 GetPosition(float t) override;
    Vec3 GetScale(float t) override;
    float GetRotation(float t) override;

private:
    float m_totalTime = 0;
    std::list<PathSegment> m_segments;
};
