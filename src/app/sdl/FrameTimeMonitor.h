#pragma once

// Watches the work time of the frames and says, once per run, when the
// machine runs the game too slowly: on the eleventh frame in a row whose
// running average over the last 60 frames is below 15 frames per second.

#include <deque>

class FrameTimeMonitor {
public:
    static const unsigned int FPS_WARN_MAX_FRAME_TIME = 200;  // ms; longer frames enter the log as this
    static constexpr float FPS_WARN_MINIMUM = 15.0f;          // frames per second
    static const unsigned int LOG_LENGTH = 60;                // frames
    static const unsigned int SLOW_RUN = 10;                  // slow frames in a row tolerated

    // Logs one frame's work time in ms; true on the frame the warning is
    // due, after which logging stops for good.
    bool Log(unsigned int frameTime);
    bool IsLogging() const { return m_logging; }

private:
    std::deque<unsigned int> m_log;  // oldest first
    unsigned int m_slowRun = 0;
    bool m_logging = true;
};
