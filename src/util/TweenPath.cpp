/*
 * Blends position, scale and rotation between stored keyframes and caches the last result. Each
 * getter turns t into a time and has PopulateCurrent fill the shared m_current, so three calls
 * with one t search the keyframes once.
 */
#include "util/TweenPath.h"

#include <cstddef>

void TweenPath::AddKeyframe(const Vec3& position, const Vec3& scale, float rotation, float duration)
{
    m_keyframes.push_back(Keyframe{position, scale, rotation, duration});
    // The first keyframe has nothing before it, so its duration adds nothing.
    if (m_keyframes.size() > 1) {
        m_totalTime += duration;
        m_timeScale = m_totalTime;
    }
    // A new keyframe changes what any time evaluates to.
    m_currentTime = -1;
}

void TweenPath::PopulateCurrent(float time)
{
    // With no keyframes, m_current keeps its zero defaults.
    if (time == m_currentTime || m_keyframes.empty()) {
        return;
    }
    m_currentTime = time;
    float start = 0;
    for (std::size_t i = 0; i + 1 < m_keyframes.size(); ++i) {
        const Keyframe& from = m_keyframes[i];
        const Keyframe& to = m_keyframes[i + 1];
        float end = start + to.duration;
        // Strict, so a time on a boundary starts the next segment. With durations 0, 100, 300 and
        // t 0.5, time is 200 and f is 100 / 300.
        if (end > time) {
            // A zero duration here means a time before the first keyframe.
            float f = to.duration > 0 ? (time - start) / to.duration : 0;
            m_current.position = from.position * (1 - f) + to.position * f;
            m_current.scale = from.scale * (1 - f) + to.scale * f;
            m_current.rotation = from.rotation * (1 - f) + to.rotation * f;
            return;
        }
        start = end;
    }
    const Keyframe& last = m_keyframes.back();
    m_current.position = last.position;
    m_current.scale = last.scale;
    m_current.rotation = last.rotation;
}

Vec3 TweenPath::GetPosition(float t)
{
    PopulateCurrent(t * m_timeScale);
    return m_current.position;
}

Vec3 TweenPath::GetScale(float t)
{
    PopulateCurrent(t * m_timeScale);
    return m_current.scale;
}

float TweenPath::GetRotation(float t)
{
    PopulateCurrent(t * m_timeScale);
    return m_current.rotation;
}
