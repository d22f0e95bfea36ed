#pragma once

// Keyframed motion: position, scale and rotation blended linearly between
// keyframes. A keyframe's duration is the time from the keyframe before it;
// the first one's is unused. t from 0 to 1 spans all keyframes.

#include <vector>

#include "util/Path.h"

class TweenPath final : public Path {
public:
    struct Keyframe {
        Vec3 position;
        Vec3 scale;
        float rotation = 0;
        float duration = 0;
    };

    TweenPath() = default;

    void AddKeyframe(const Vec3& position, const Vec3& scale, float rotation, float duration);
    // Evaluates the keyframes at `time` (in keyframe duration units) into
    // the cache; the same time twice is evaluated once.
    void PopulateCurrent(float time);

    Vec3 GetPosition(float t) override;
    Vec3 GetScale(float t) override;
    float GetRotation(float t) override;

private:
    float m_totalTime = 0;
    float m_timeScale = 1;
    std::vector<Keyframe> m_keyframes;
    Keyframe m_current;
    float m_currentTime = -1;
};
