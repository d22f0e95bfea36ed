// A focused text box in a real window, typed into with xdotool: letters,
// Backspace, Left, Delete and a paste of the X clipboard, read back from
// the box's own reports of its text.
#include <signal.h>

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "E2eSupport.h"

namespace {

const char* TITLE = "^Glorp Text Box$";

TEST(TextBoxWindowTest, TypedKeysAndAPasteEditTheTextAtTheCaret)
{
    ASSERT_TRUE(WaitForNoWindow(TITLE));
    RunningProgram harness(BuildFolder() + "/tests-bin/textbox_harness");
    ASSERT_TRUE(harness.WaitForOutputLine("ready")) << harness.GetErrors();
    unsigned long window = WaitForWindow(TITLE);
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(WaitForFrame(window, 800, 600 + STRIP));

    PressKeys(window, "a b c");
    EXPECT_TRUE(harness.WaitForOutputLine("text abc"));
    PressKeys(window, "BackSpace");
    EXPECT_TRUE(harness.WaitForOutputLine("text ab"));
    PressKeys(window, "Left Delete");
    EXPECT_TRUE(harness.WaitForOutputLine("text a"));
    PressKeys(window, "Left");

    // Pasted at the caret, the tab dropped, one change per character. The
    // keys go only once xclip answers for the clipboard.
    std::string server = Shell("printf 'x\\ty' | xclip -quiet -selection clipboard >/dev/null 2>&1 & echo $!");
    auto served = [] { return Shell("xclip -o -selection clipboard 2>/dev/null") == "x\ty"; };
    ASSERT_TRUE(PollUntil(START_DEADLINE, 20, served)) << "xclip never served the clipboard";
    PressKeys(window, "ctrl+v");
    EXPECT_TRUE(harness.WaitForOutputLine("text xa")) << harness.GetOutput();
    EXPECT_TRUE(harness.WaitForOutputLine("text xya"));
    Shell("kill " + server);

    harness.Signal(SIGTERM);
    EXPECT_EQ(harness.WaitForExit(), 0);
}

}  // namespace
