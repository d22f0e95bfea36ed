#include <signal.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "E2eSupport.h"

namespace {

const char* HARNESS_TITLE = "^Glorp Dialog Harness$";
const std::string WHITE = "255,255,255";

size_t CountLines(const std::string& output, const std::string& line)
{
    size_t count = 0;
    std::istringstream lines(output);
    for (std::string each; std::getline(lines, each);) {
        count += each == line ? 1 : 0;
    }
    return count;
}

struct ButtonCentres {
    std::pair<int, int> yes;
    std::pair<int, int> no;
};

// Shows the box with the harness's key and waits until it is drawn over the
// white screen; gives where its buttons are, in window pixels.
ButtonCentres ShowBox(RunningProgram& harness, unsigned long window)
{
    size_t shown = CountLines(harness.GetOutput(), "key 109");
    PressKeys(window, "m");
    EXPECT_TRUE(harness.WaitForOutputLines("key 109", shown + 1));
    ButtonCentres centres;
    std::istringstream lines(harness.GetOutput());
    for (std::string line; std::getline(lines, line);) {
        std::sscanf(line.c_str(), "box %d %d %d %d", &centres.yes.first, &centres.yes.second, &centres.no.first,
                    &centres.no.second);
    }
    centres.yes.second += STRIP;
    centres.no.second += STRIP;
    std::vector<std::string> pixels = WaitForPixelsOtherThan(window, {centres.yes, centres.no}, WHITE);
    EXPECT_TRUE(pixels.size() == 2 && pixels[0] != WHITE && pixels[1] != WHITE);
    return centres;
}

TEST(MessageBoxWindowTest, AnsweredByKeyAndByMouseWhileTheProgramBelowGoesOn)
{
    ASSERT_TRUE(WaitForNoWindow(HARNESS_TITLE));
    RunningProgram harness(BuildFolder() + "/tests-bin/dialog_harness");
    ASSERT_TRUE(harness.WaitForOutputLine("ready"));
    unsigned long window = WaitForWindow(HARNESS_TITLE);
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(WaitForFrame(window, 800, 600 + STRIP));
    WindowGeometry geometry = GetGeometry(window);
    std::pair<int, int> beside(40, STRIP + 40);  // white, far from the box

    // Return answers "Yes"; the box goes from the screen.
    ButtonCentres centres = ShowBox(harness, window);
    ClickAt(geometry.x + beside.first, geometry.y + beside.second);  // swallowed by the box
    PressKeys(window, "Return");
    ASSERT_TRUE(harness.WaitForOutputLine("yes"));
    EXPECT_EQ(WaitForPixels(window, {centres.yes, centres.no}, {WHITE, WHITE}),
              (std::vector<std::string>{WHITE, WHITE}));

    // A click on "No" answers it.
    centres = ShowBox(harness, window);
    ClickAt(geometry.x + centres.no.first, geometry.y + centres.no.second);
    ASSERT_TRUE(harness.WaitForOutputLine("no"));
    EXPECT_EQ(WaitForPixels(window, {centres.yes, centres.no}, {WHITE, WHITE}),
              (std::vector<std::string>{WHITE, WHITE}));

    // The program below hears the mouse again: this press is the first it gets.
    ClickAt(geometry.x + beside.first, geometry.y + beside.second);
    ASSERT_TRUE(harness.WaitForOutputLine("press 1"));
    std::string output = harness.GetOutput();
    EXPECT_EQ(CountLines(output, "press 1"), 1u) << output;
    EXPECT_EQ(CountLines(output, "yes"), 1u) << output;
    EXPECT_EQ(CountLines(output, "no"), 1u) << output;

    harness.Signal(SIGTERM);
    EXPECT_EQ(harness.WaitForExit(), 0);
}

}  // namespace
