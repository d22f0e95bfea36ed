/*
 * Appends frames while keeping a running total of their durations, and finds a frame by walking
 * the list from its start.
 */
#include "graphics/SpriteAnimator.h"

void SpriteAnimator::AddFrame(int frame, int duration)
{
    m_frames.push_back(Frame{frame, duration});
    m_totalDuration += duration;
}

void SpriteAnimator::ClearAnimation()
{
    m_totalDuration = 0;
    m_frames.clear();
}

int SpriteAnimator::GetFrame(int time) const
{
    if (m_frames.empty()) {
        return 0;
    }
    int sum = 0;
    for (const Frame& frame : m_frames) {
        sum += frame.duration;
        // With durations 100 and 50, time 100 still gives the first frame and 101 the second.
        if (sum >= time) {
            return frame.frame;
        }
    }
    return m_frames.back().frame;
}
