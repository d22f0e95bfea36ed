#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "E2eSupport.h"

namespace {

const char* HARNESS_TITLE = "^Glorp Preferences Harness$";

// Logical points inside the controls the test clicks (each a few pixels in
// from its top-left corner).
const std::pair<int, int> GENERAL_TAB(79 + 10, 42 + 8);
const std::pair<int, int> SOUND_TAB(321 + 10, 42 + 8);
const std::pair<int, int> PROFILE_BOX(110 + 6, 200 + 6);
const std::pair<int, int> MUSIC_OFF(200 + 6, 195 + 6);
const std::pair<int, int> MUSIC_SLIDER(300 + 80, 200 + 6);
const std::pair<int, int> OK_BUTTON(630 + 10, 445 + 8);
const std::pair<int, int> CANCEL_BUTTON(630 + 10, 485 + 8);

// Each run gets a per-user folder of its own, as on a first run.
class PrefsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/glorp-e2e-prefs.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dataHome = pattern;
    }
    void TearDown() override { std::system(("rm -rf '" + m_dataHome + "'").c_str()); }

    std::string SettingsBytes() const
    {
        std::ifstream in(m_dataHome + "/Glorp/PrefSaver.dat", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Starts the harness and waits until its window is up and drawn.
    std::unique_ptr<RunningProgram> Launch()
    {
        EXPECT_TRUE(WaitForNoWindow(HARNESS_TITLE));
        auto harness = std::make_unique<RunningProgram>(
            "/usr/bin/env", std::vector<std::string>{"XDG_DATA_HOME=" + m_dataHome,
                                                     BuildFolder() + "/tests-bin/prefs_harness"});
        EXPECT_TRUE(harness->WaitForOutputLine("ready"));
        m_window = WaitForWindow(HARNESS_TITLE);
        EXPECT_NE(m_window, 0u);
        EXPECT_TRUE(WaitForFrame(m_window, 800, 600 + STRIP));
        m_geometry = GetGeometry(m_window);
        return harness;
    }
    void Click(const std::pair<int, int>& at) { ClickAt(m_geometry.x + at.first, m_geometry.y + STRIP + at.second); }
    // The first output line starting with `prefix`, once there is one;
    // empty at the deadline.
    static std::string WaitForLineStarting(const RunningProgram& harness, const std::string& prefix)
    {
        std::string line;
        PollUntil(CHANGE_DEADLINE, 20, [&] {
            std::vector<std::string> lines = Lines(harness.GetOutput(), prefix);
            line = lines.empty() ? "" : lines.front();
            return !lines.empty();
        });
        return line;
    }
    static void Quit(RunningProgram& harness)
    {
        harness.Signal(SIGTERM);
        EXPECT_EQ(harness.WaitForExit(), 0);
    }

    std::string m_dataHome;
    unsigned long m_window = 0;
    WindowGeometry m_geometry;
};

TEST_F(PrefsWindowTest, OkKeepsAChangedSettingAndVolumeAcrossARestartAndCancelChangesNothing)
{
    std::unique_ptr<RunningProgram> harness = Launch();
    ASSERT_TRUE(harness->WaitForOutputLine("shown 0 1 100%"));
    Click(PROFILE_BOX);
    Click(SOUND_TAB);
    Click(MUSIC_OFF);
    Click(MUSIC_SLIDER);
    Click(OK_BUTTON);
    std::string closed = WaitForLineStarting(*harness, "closed ");
    int volume = -1;
    int profile = -1;
    int music = -1;
    ASSERT_EQ(std::sscanf(closed.c_str(), "closed %d %d %d", &profile, &music, &volume), 3) << harness->GetOutput();
    EXPECT_EQ(profile, 1);
    EXPECT_EQ(music, 0);
    EXPECT_GT(volume, 0);
    EXPECT_LT(volume, 100);
    std::string written = SettingsBytes();
    EXPECT_EQ(written.substr(0, 5), "PRF17");
    EXPECT_EQ(StoredSetting(written, 0), 1);
    EXPECT_EQ(StoredSetting(written, 10), 0);
    EXPECT_EQ(StoredSetting(written, 12), volume);
    Quit(*harness);

    // Started again: the window shows what the file holds.
    harness = Launch();
    std::string shown = "shown 1 0 " + std::to_string(volume) + "%";
    ASSERT_TRUE(harness->WaitForOutputLine(shown)) << harness->GetOutput();
    // Cancel after a change leaves the file as it was.
    Click(GENERAL_TAB);
    Click(PROFILE_BOX);
    Click(CANCEL_BUTTON);
    ASSERT_TRUE(harness->WaitForOutputLine("closed 1 0 " + std::to_string(volume))) << harness->GetOutput();
    EXPECT_EQ(SettingsBytes(), written);
    // Reopened, it shows the stored settings again.
    PressKeys(m_window, "p");
    ASSERT_TRUE(harness->WaitForOutputLines(shown, 2)) << harness->GetOutput();
    Quit(*harness);
    EXPECT_EQ(SettingsBytes(), written);
}

}  // namespace
