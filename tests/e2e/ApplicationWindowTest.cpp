#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "E2eSupport.h"

namespace {

const char* HARNESS_TITLE = "^Glorp Harness$";
const std::string WHITE = "255,255,255";
const std::string BLACK = "0,0,0";

class ApplicationWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A window of the last test's program may linger for a moment.
        ASSERT_TRUE(WaitForNoWindow(HARNESS_TITLE));
        m_harness.reset(new RunningProgram(BuildFolder() + "/tests-bin/app_harness"));
        ASSERT_TRUE(m_harness->WaitForOutputLine("ready"));
        m_window = WaitForWindow(HARNESS_TITLE);
        ASSERT_NE(m_window, 0u);
        ASSERT_TRUE(WaitForFrame(m_window, 800, 600 + STRIP));
    }
    void TearDown() override
    {
        if (m_harness != nullptr) {
            m_harness->Signal(SIGTERM);
            EXPECT_EQ(m_harness->WaitForExit(), 0);
        }
    }

    void Resize(int width, int height)
    {
        Shell("xdotool windowsize " + std::to_string(m_window) + " " + std::to_string(width) + " " +
              std::to_string(height));
        ASSERT_TRUE(WaitForSize(m_window, width, height));
        // The program sets a new video mode for the size; input sent
        // before its frame at that size may find no window to reach.
        ASSERT_TRUE(WaitForFrame(m_window, width, height));
    }

    // Presses a key the harness only reports and waits for the report: all
    // input sent before it has then reached the harness.
    void WaitForInputHandled()
    {
        size_t reported = Lines(m_harness->GetOutput(), "key 120 120").size();
        PressKeys(m_window, "x");
        ASSERT_TRUE(m_harness->WaitForOutputLines("key 120 120", reported + 1));
    }

    std::unique_ptr<RunningProgram> m_harness;
    unsigned long m_window = 0;
};

TEST_F(ApplicationWindowTest, ResizeKeepsTheGameAreaFourByThreeBelowTheStrip)
{
    WindowGeometry before = GetGeometry(m_window);
    Resize(1000, 700);
    // Below the strip 1000 x 676 is left: the game area is 901 x 676 with
    // bars of 49 pixels left and right, and it starts right under the strip.
    std::vector<std::string> pixels = PixelsOf(m_window, {{500, 10}, {500, STRIP + 2}, {500, 697},
                                                          {20, 350}, {55, 350}, {945, 350}, {985, 350}});
    ASSERT_EQ(pixels.size(), 7u);
    EXPECT_NE(pixels[0], WHITE) << "strip";
    EXPECT_NE(pixels[0], BLACK) << "strip";
    EXPECT_EQ(pixels[1], WHITE) << "top of the game area";
    EXPECT_EQ(pixels[2], WHITE) << "bottom of the game area";
    EXPECT_EQ(pixels[3], BLACK) << "left bar";
    EXPECT_EQ(pixels[4], WHITE) << "left edge of the game area";
    EXPECT_EQ(pixels[5], WHITE) << "right edge of the game area";
    EXPECT_EQ(pixels[6], BLACK) << "right bar";
    // The program's own resize keeps the window where it was.
    WindowGeometry after = GetGeometry(m_window);
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y);

    // The pointer at the game area's centre reaches the handlers at the
    // logical centre.
    MoveTo(after.x + 500, after.y + STRIP + 338);
    WaitForInputHandled();
    std::vector<std::string> moves = Lines(m_harness->GetOutput(), "move ");
    ASSERT_FALSE(moves.empty());
    int x = 0;
    int y = 0;
    std::sscanf(moves.back().c_str(), "move %d %d", &x, &y);
    EXPECT_NEAR(x, 400, 1);
    EXPECT_NEAR(y, 300, 1);
}

TEST_F(ApplicationWindowTest, ResizeFromAMenuCommandIsAppliedAfterTheEvents)
{
    Resize(1000, 700);
    WindowGeometry geometry = GetGeometry(m_window);
    const std::vector<std::pair<int, int>> title = {{60, STRIP / 2}};  // "Window", the second title
    std::vector<std::string> closed = PixelsOf(m_window, title);
    ClickAt(geometry.x + title[0].first, geometry.y + title[0].second);
    // An open menu shows its title highlighted; its entries take clicks from then on.
    ASSERT_NE(WaitForPixelsChange(m_window, title, closed), closed) << "the strip's menu did not open";
    ClickAt(geometry.x + 90, geometry.y + STRIP + 3 + 11);  // "Reset Window Size"
    EXPECT_TRUE(m_harness->WaitForOutputLine("reset"));
    EXPECT_TRUE(WaitForSize(m_window, 800, 600 + STRIP));
}

TEST_F(ApplicationWindowTest, FilePanelDarkensTheGameAndCanOpenTheNextFromItsCallback)
{
    PressKeys(m_window, "o");
    unsigned long panel = WaitForWindow("^Choose a Harness File$");
    ASSERT_NE(panel, 0u);
    ASSERT_TRUE(WaitForPainted(panel));
    PressKeys(panel, "Escape");
    EXPECT_TRUE(m_harness->WaitForOutputLine("cancel 1"));
    // The handler opened the next panel from its cancel callback.
    unsigned long next = WaitForWindow("^Choose Another Harness File$");
    ASSERT_NE(next, 0u);
    ASSERT_TRUE(WaitForPainted(next));
    PressKeys(next, "Escape");
    EXPECT_TRUE(m_harness->WaitForOutputLine("cancel 2"));
    EXPECT_TRUE(WaitForNoWindow("Harness File"));
    // The overlay is gone: the game area is white again, and keys reach the game.
    EXPECT_EQ(WaitForPixels(m_window, {{400, 300}}, {WHITE}), std::vector<std::string>({WHITE}));
    PressKeys(m_window, "x");
    EXPECT_TRUE(m_harness->WaitForOutputLine("key 120 120"));
}

TEST_F(ApplicationWindowTest, SavedNameGetsTheExtension)
{
    PressKeys(m_window, "s");
    unsigned long panel = WaitForWindow("^Save a Harness File$");
    ASSERT_NE(panel, 0u);
    ASSERT_TRUE(WaitForPainted(panel));
    PressKeys(panel, "ctrl+a");
    Shell("xdotool type --delay 40 'glorp-e2e-save-test'");
    PressKeys(panel, "Return");
    ASSERT_TRUE(WaitForNoWindow("^Save a Harness File$"));
    std::vector<std::string> selected;
    PollUntil(CHANGE_DEADLINE, 50, [&] {
        selected = Lines(m_harness->GetOutput(), "selected ");
        return !selected.empty();
    });
    ASSERT_EQ(selected.size(), 1u);
    const std::string ending = "/glorp-e2e-save-test.gpz";
    ASSERT_GE(selected[0].size(), ending.size());
    EXPECT_EQ(selected[0].substr(selected[0].size() - ending.size()), ending);
}

// The file panel opens boxes of its own (here: a folder that is not there);
// a signal that ends the program still ends it at once.
TEST_F(ApplicationWindowTest, ASignalEndsTheProgramUnderTheFilePanelsOwnErrorBox)
{
    PressKeys(m_window, "s");
    unsigned long panel = WaitForWindow("^Save a Harness File$");
    ASSERT_NE(panel, 0u);
    ASSERT_TRUE(WaitForPainted(panel));
    WindowGeometry geometry = GetGeometry(panel);
    const std::vector<std::pair<int, int>> middle = {{geometry.width / 2, geometry.height / 2}};
    std::vector<std::string> before = PixelsOf(panel, middle);
    PressKeys(panel, "ctrl+a");
    Shell("xdotool type --delay 40 '/no/such/glorp-folder/x.gpz'");
    PressKeys(panel, "Return");
    ASSERT_NE(WaitForPixelsChange(panel, middle, before), before) << "no error box";
    m_harness->Signal(SIGTERM);
    EXPECT_EQ(m_harness->WaitForExit(3000), 0);
}

TEST_F(ApplicationWindowTest, CapturedPointerReportsRelativeMotionAndIgnoresItsWarp)
{
    WindowGeometry geometry = GetGeometry(m_window);
    MoveTo(geometry.x + 300, geometry.y + 300);
    PressKeys(m_window, "c");
    ASSERT_TRUE(m_harness->WaitForOutputLine("key 99 99"));
    int centreX = geometry.x + geometry.width / 2;
    int centreY = geometry.y + geometry.height / 2;
    // The capture moves the pointer to the centre; once the harness has
    // had the motion that makes, it is counted with those before.
    EXPECT_TRUE(WaitForPointerAt(centreX, centreY));
    WaitForInputHandled();
    size_t movesBefore = Lines(m_harness->GetOutput(), "move ").size();
    MoveTo(centreX + 30, centreY - 20);
    // The harness answers the motion by moving the pointer back; the motion
    // of that warp must reach it before the moves are counted.
    EXPECT_TRUE(WaitForPointerAt(centreX, centreY));
    WaitForInputHandled();
    std::vector<std::string> moves = Lines(m_harness->GetOutput(), "move ");
    // One motion, none for the warp back to the centre.
    ASSERT_EQ(moves.size(), movesBefore + 1);
    int x, y, dx, dy;
    std::sscanf(moves.back().c_str(), "move %d %d %d %d", &x, &y, &dx, &dy);
    EXPECT_EQ(dx, 30);
    EXPECT_EQ(dy, -20);
    std::string location = Shell("xdotool getmouselocation --shell");
    EXPECT_NE(location.find("X=" + std::to_string(centreX) + "\n"), std::string::npos) << location;
    EXPECT_NE(location.find("Y=" + std::to_string(centreY) + "\n"), std::string::npos) << location;
    PressKeys(m_window, "r");
    EXPECT_TRUE(m_harness->WaitForOutputLine("key 114 114"));
}

}  // namespace
