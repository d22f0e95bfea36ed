// Themed push buttons from the package in a real window, driven with the
// mouse: each look shows the bar images of that look, read back as pixels
// and compared with the same images drawn plainly beside the buttons.
#include <signal.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "E2eSupport.h"

namespace {

const char* TITLE = "^Glorp Widgets$";

// Logical points (the window adds the strip above the game area): inside
// the left end cap and inside the first tile of the middle of each button,
// and the same points of the reference images of each look.
const int CAP_X = 6;
const int MIDDLE_X = 12 + 4;  // past the 12-pixel end cap, inside the first 8-pixel tile
const int BAR_Y = 14;

class WidgetWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(WaitForNoWindow(TITLE));
        m_harness.reset(new RunningProgram(BuildFolder() + "/tests-bin/widget_harness"));
        ASSERT_TRUE(m_harness->WaitForOutputLine("ready")) << m_harness->GetErrors();
        m_window = WaitForWindow(TITLE);
        ASSERT_NE(m_window, 0u);
        ASSERT_TRUE(WaitForFrame(m_window, 800, 600 + STRIP));
        m_geometry = GetGeometry(m_window);
    }
    void TearDown() override
    {
        if (m_harness != nullptr) {
            m_harness->Signal(SIGTERM);
            EXPECT_EQ(m_harness->WaitForExit(), 0);
        }
    }

    // The window point of a logical point.
    static std::pair<int, int> At(int x, int y) { return {x, y + STRIP}; }
    // The cap and middle points of a button, or of a look's references.
    static std::vector<std::pair<int, int>> ButtonPoints(int x, int y)
    {
        return {At(x + CAP_X, y + BAR_Y), At(x + MIDDLE_X, y + BAR_Y)};
    }
    static std::vector<std::pair<int, int>> ReferencePoints(int look)
    {
        int x = 100 + 50 * look;
        return {At(x + CAP_X, 300 + BAR_Y), At(x + MIDDLE_X - 12, 400 + BAR_Y)};
    }

    void MovePointer(int x, int y)
    {
        int screenX = m_geometry.x + x;
        int screenY = m_geometry.y + STRIP + y;
        MoveTo(screenX, screenY);
        ASSERT_TRUE(WaitForPointerAt(screenX, screenY));
    }
    // Waits for the report of one more line equal to `line`.
    void ExpectReport(const std::string& line)
    {
        size_t& seen = m_reports[line];
        ++seen;
        EXPECT_TRUE(m_harness->WaitForOutputLines(line, seen)) << "no report " << line;
    }
    void ExpectLook(int x, int y, const std::vector<std::string>& look, const char* what)
    {
        EXPECT_EQ(WaitForPixels(m_window, ButtonPoints(x, y), look), look) << what;
    }

    std::unique_ptr<RunningProgram> m_harness;
    unsigned long m_window = 0;
    WindowGeometry m_geometry;
    std::map<std::string, size_t> m_reports;
};

TEST_F(WidgetWindowTest, AButtonShowsEachLookOfAClickThatLeavesAndComesBack)
{
    std::vector<std::string> looks[3];
    for (int look = 0; look < 3; ++look) {
        looks[look] = PixelsOf(m_window, ReferencePoints(look));
        ASSERT_EQ(looks[look].size(), 2u);
    }
    // The three looks must tell apart, or the test would prove nothing.
    ASSERT_NE(looks[0], looks[1]);
    ASSERT_NE(looks[0], looks[2]);
    ASSERT_NE(looks[1], looks[2]);

    ExpectLook(100, 100, looks[0], "Ok at rest");
    ExpectLook(300, 100, looks[0], "Cancel at rest");

    MovePointer(130, 110);
    ExpectReport("over Ok");
    ExpectLook(100, 100, looks[1], "Ok under the pointer");

    Shell("xdotool mousedown 1");
    ExpectReport("press Ok");
    ExpectLook(100, 100, looks[2], "Ok pressed");

    MovePointer(500, 500);
    ExpectReport("out Ok");
    ExpectLook(100, 100, looks[0], "Ok left while pressed");

    MovePointer(120, 112);
    ExpectReport("over Ok");
    ExpectLook(100, 100, looks[1], "Ok entered again");

    Shell("xdotool mouseup 1");
    ExpectReport("release Ok");
    ExpectReport("click Ok");
    ExpectLook(100, 100, looks[1], "Ok released over it");
    ExpectLook(300, 100, looks[0], "Cancel untouched");
    EXPECT_EQ(m_harness->GetOutput().find("Cancel"), std::string::npos);

    // A drag from Ok to Cancel clicks neither and leaves Cancel rolled over.
    Shell("xdotool mousedown 1");
    ExpectReport("press Ok");
    MovePointer(320, 110);
    ExpectReport("out Ok");
    ExpectReport("over Cancel");
    Shell("xdotool mouseup 1");
    ExpectReport("release Cancel");
    ExpectLook(100, 100, looks[0], "Ok after the drag");
    ExpectLook(300, 100, looks[1], "Cancel after the drag");
    EXPECT_EQ(m_harness->GetOutput().find("click Cancel"), std::string::npos);
}

}  // namespace
