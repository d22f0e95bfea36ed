#pragma once

// A list of sprite frames with durations: which frame to show a given time
// after the animation started. A plain member of whatever animates.

#include <list>

class SpriteAnimator {
public:
    struct Frame {
        int frame;     // a sprite frame number
        int duration;  // milliseconds
    };

    SpriteAnimator() = default;

    void AddFrame(int frame, int duration);
    void ClearAnimation();
    int GetTotalDuration() const { return m_totalDuration; }
    // The first frame whose running sum of durations reaches `time`; the
    // last one beyond the total, the first for a time <= 0, and 0 for an
    // animation without frames.
    int GetFrame(int time) const;

private:
    int m_totalDuration = 0;
    std::list<Frame> m_frames;
};
