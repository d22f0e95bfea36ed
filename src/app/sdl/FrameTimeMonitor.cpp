/*
 * Averages clamped frame times over a sliding window and counts slow averages in a row until its
 * single warning.
 */
#include "app/sdl/FrameTimeMonitor.h"

bool FrameTimeMonitor::Log(unsigned int frameTime)
{
    if (!m_logging) {
        return false;
    }
    // Keeps the average at 1 or more, so the division below never meets zero.
    if (frameTime == 0) {
        frameTime = 1;
    } else if (frameTime > FPS_WARN_MAX_FRAME_TIME) {
        frameTime = FPS_WARN_MAX_FRAME_TIME;
    }
    m_log.push_back(frameTime);
    while (m_log.size() > LOG_LENGTH) {
        m_log.pop_front();
    }
    unsigned int sum = 0;
    for (unsigned int time : m_log) {
        sum += time;
    }
    // Rounded down: a sum of 4019 over 60 frames gives 66, about 15.2 fps, not slow; 67 gives
    // 14.9, slow.
    unsigned int average = sum / static_cast<unsigned int>(m_log.size());
    float fps = 1000.0f / static_cast<float>(average);
    if (fps >= FPS_WARN_MINIMUM) {
        m_slowRun = 0;
        return false;
    }
    ++m_slowRun;
    if (m_slowRun <= SLOW_RUN) {
        return false;
    }
    m_logging = false;
    return true;
}
