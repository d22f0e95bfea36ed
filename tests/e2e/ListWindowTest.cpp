#include <signal.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "E2eSupport.h"

namespace {

const char* HARNESS_TITLE = "^Glorp List Harness$";

// The list harness: 30 items 24 high in an area from (100, 100) to (400,
// 340), the bar's track at x 400 to 413.
class ListWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(WaitForNoWindow(HARNESS_TITLE));
        m_harness.reset(new RunningProgram(BuildFolder() + "/tests-bin/list_harness"));
        ASSERT_TRUE(m_harness->WaitForOutputLine("ready"));
        m_window = WaitForWindow(HARNESS_TITLE);
        ASSERT_NE(m_window, 0u);
        ASSERT_TRUE(WaitForFrame(m_window, 800, 600 + STRIP));
        m_origin = GetGeometry(m_window);
        m_origin.y += STRIP;
    }
    void TearDown() override
    {
        if (m_harness != nullptr) {
            m_harness->Signal(SIGTERM);
            EXPECT_EQ(m_harness->WaitForExit(), 0);
        }
    }

    // A game-area point on the screen.
    std::string At(int x, int y) const
    {
        return std::to_string(m_origin.x + x) + " " + std::to_string(m_origin.y + y);
    }
    size_t Count(const std::string& line) const
    {
        size_t count = 0;
        std::istringstream lines(m_harness->GetOutput());
        for (std::string each; std::getline(lines, each);) {
            count += each == line ? 1 : 0;
        }
        return count;
    }
    // Waits for a frame that shows the ball at bar-local `ball`, and gives
    // the first item's y in it.
    int WaitForBall(int ball) const
    {
        int view = 0;
        bool shown = PollUntil(CHANGE_DEADLINE, 20, [&] {
            std::istringstream lines(m_harness->GetOutput());
            for (std::string line; std::getline(lines, line);) {
                int at = 0;
                if (std::sscanf(line.c_str(), "view %d ball %d", &view, &at) == 2 && at == ball) {
                    return true;
                }
            }
            return false;
        });
        if (!shown) {
            ADD_FAILURE() << "no frame with the ball at " << ball << ":\n" << m_harness->GetOutput();
            return 0;
        }
        return view;
    }
    // Points into the middle of the item that, with the first item at
    // `view`, lies at `y`; waits until the harness has the pointer over that
    // item, clicks, and waits for that item's selection.
    void ClickItemAt(int view, int y)
    {
        int item = (y - view) / 24;
        std::string name = "Item " + std::to_string(item);
        size_t overs = Count("over " + name);
        size_t selections = Count("selected " + name);
        PointAt(m_origin.x + 200, m_origin.y + view + 24 * item + 12);
        ASSERT_TRUE(m_harness->WaitForOutputLines("over " + name, overs + 1)) << m_harness->GetOutput();
        Shell("xdotool click 1");
        ASSERT_TRUE(m_harness->WaitForOutputLines("selected " + name, selections + 1)) << m_harness->GetOutput();
    }

    std::unique_ptr<RunningProgram> m_harness;
    unsigned long m_window = 0;
    WindowGeometry m_origin;
};

TEST_F(ListWindowTest, WheelAndBallDragScrollTheItemsUnderThePointer)
{
    // Before scrolling the rows start at 100.
    ClickItemAt(100, 160);

    // Three wheel ticks over the list: each moves the ball by two steps of
    // a fifth of 24, truncated to 4, from its top place at 18.
    Shell("xdotool click 5 click 5 click 5");
    int view = WaitForBall(42);
    EXPECT_LT(view, 100);
    ClickItemAt(view, 250);

    // The ball's image covers 5 above its place to 16 below. Dragged 100
    // down, leaving the bar on the way, it follows the pointer's motion.
    PointAt(m_origin.x + 406, m_origin.y + 142, "mousedown 1 mousemove " + At(520, 242) + " mouseup 1");
    int dragged = WaitForBall(142);
    EXPECT_LT(dragged, view - 300);
    ClickItemAt(dragged, 130);
}

}  // namespace
