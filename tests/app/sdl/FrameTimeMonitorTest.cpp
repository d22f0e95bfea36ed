#include "app/sdl/FrameTimeMonitor.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

// The frame numbers (from 1) on which the monitor says the warning is due.
std::vector<int> WarningFrames(const std::vector<unsigned>& frameTimes)
{
    FrameTimeMonitor monitor;
    std::vector<int> warnings;
    for (size_t i = 0; i < frameTimes.size(); ++i) {
        if (monitor.Log(frameTimes[i])) {
            warnings.push_back(static_cast<int>(i) + 1);
        }
    }
    return warnings;
}

std::vector<unsigned> Repeat(unsigned frameTime, int count)
{
    return std::vector<unsigned>(static_cast<size_t>(count), frameTime);
}

std::vector<unsigned> Join(std::vector<unsigned> a, const std::vector<unsigned>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(FrameTimeMonitorTest, WhenTheWarningIsDue)
{
    struct Case {
        const char* name;
        std::vector<unsigned> frameTimes;
        std::vector<int> warnings;
    } const cases[] = {
        // An average of 67 ms is below 15 frames per second, 66 ms is not.
        {"slow from the start: the eleventh frame, once", Repeat(67, 200), {11}},
        {"just fast enough", Repeat(66, 500), {}},
        {"frames of no time", Repeat(0, 100), {}},
        // Ten slow frames, one that brings the average back to 63 ms, then
        // slow ones again: the count starts over.
        {"a fast average resets the count", Join(Join(Repeat(70, 10), {1}), Repeat(200, 20)), {22}},
        // Counted as 500 ms the average would be slow from the 8th long
        // frame on; counted as 200 it never is.
        {"long frames count as 200 ms", Join(Repeat(1, 60), Repeat(500, 18)), {}},
        // Only the last 60 frames count: the 58th frame of 70 ms makes the
        // average 67 ms, and ten more make the run eleven.
        {"the average covers sixty frames", Join(Repeat(1, 300), Repeat(70, 100)), {368}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WarningFrames(c.frameTimes), c.warnings) << c.name;
    }
}

TEST(FrameTimeMonitorTest, LoggingStopsAfterTheWarning)
{
    FrameTimeMonitor monitor;
    int frames = 0;
    while (!monitor.Log(200)) {
        ++frames;
    }
    EXPECT_FALSE(monitor.IsLogging());
    EXPECT_FALSE(monitor.Log(200));
}

}  // namespace
