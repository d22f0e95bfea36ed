#include <signal.h>

#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "E2eSupport.h"

namespace {

const char* HARNESS_TITLE = "^Glorp Brixel Editor Harness$";
const char* SAVE_PANEL_TITLE = "^Glorp Puzzle Files";

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int IntAt(const std::string& bytes, size_t at)
{
    unsigned value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + size_t(i)]);
    }
    return static_cast<int>(value);
}

// A set made with the mouse and saved through the save panel on the way
// out holds the level of the size chosen and exactly the pieces put.
TEST(EditorWindowTest, PiecesPutWithTheMouseAreSavedThroughTheSavePanel)
{
    char folder[] = "/tmp/glorp-editor-e2e-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/made.gpz";

    RunningProgram harness(BuildFolder() + "/tests-bin/editor_harness");
    unsigned long window = WaitForWindow(HARNESS_TITLE);
    ASSERT_NE(window, 0u) << harness.GetErrors();
    ASSERT_TRUE(WaitForSize(window, 800, 600 + STRIP));
    ASSERT_TRUE(WaitForFrame(window, 800, 600 + STRIP)) << harness.GetErrors();
    WindowGeometry geometry = GetGeometry(window);
    auto at = [&](int x, int y) { ClickAt(geometry.x + x, geometry.y + STRIP + y); };

    // The size dialog is up on entry: Return takes 10 x 7.
    const std::vector<std::pair<int, int>> board = {{325, 150}};
    std::vector<std::string> before = PixelsOf(window, board);
    PressKeys(window, "Return");
    ASSERT_NE(WaitForPixelsOtherThan(window, board, before[0]), before);

    at(325, 100);  // kind 1
    at(734, 110);  // kind 2 from the palette
    at(325, 250);
    at(725, 12);   // "Return to Menu": the set is unsaved, so the panel asks for a file
    unsigned long panel = WaitForWindow(SAVE_PANEL_TITLE);
    ASSERT_NE(panel, 0u) << harness.GetErrors();
    ASSERT_TRUE(WaitForPainted(panel));
    PressKeys(panel, "ctrl+a");
    Shell("xdotool type --delay 30 '" + path + "'");
    PressKeys(panel, "Return");
    ASSERT_TRUE(WaitForNoWindow(SAVE_PANEL_TITLE));

    std::string bytes;
    PollUntil(CHANGE_DEADLINE, 50, [&] {
        bytes = ReadAll(path);
        return !bytes.empty();
    });
    harness.Signal(SIGTERM);
    harness.WaitForExit();
    ASSERT_GE(bytes.size(), 16u);
    EXPECT_EQ(bytes.substr(0, 4), "GPZ0");
    EXPECT_EQ(IntAt(bytes, 4), 1);
    size_t level = size_t(IntAt(bytes, 8));
    ASSERT_EQ(level, 12u);
    int nameLength = IntAt(bytes, level);
    size_t fields = level + 4 + size_t(nameLength);
    EXPECT_EQ(IntAt(bytes, fields), 10);
    EXPECT_EQ(IntAt(bytes, fields + 4), 7);
    EXPECT_EQ(IntAt(bytes, fields + 8), 10);
    EXPECT_EQ(IntAt(bytes, fields + 12), 500);
    std::string cells = bytes.substr(fields + 16);
    ASSERT_EQ(cells.size(), 70u);
    std::string kinds;
    for (char cell : cells) {
        if (cell != 0) {
            kinds += char('0' + cell);
        }
    }
    EXPECT_EQ(kinds, "12");
    Shell(std::string("rm -rf '") + folder + "'");
}

}  // namespace
