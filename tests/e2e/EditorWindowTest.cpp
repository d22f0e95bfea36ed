// The puzzle editor alone on the real application: a set made with the
// mouse and saved through the save panel, a FIFO chosen in the open panel,
// and quit requests with unsaved work.

#include <signal.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "E2eSupport.h"

namespace {

const char* HARNESS_TITLE = "^Glorp Brixel Editor Harness$";
const char* PANEL_TITLE = "^Glorp Puzzle Files";
const std::vector<std::pair<int, int>> BOARD = {{325, 150 + STRIP}};
// Where a message box stands, over the board and the size dialog's place.
const std::vector<std::pair<int, int>> MIDDLE = {{330, 260 + STRIP}, {400, 300 + STRIP}, {470, 340 + STRIP}};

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

class EditorWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char folder[] = "/tmp/glorp-editor-e2e-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
        Start();
    }
    void TearDown() override
    {
        m_harness.reset();
        Shell("rm -rf '" + m_folder + "'");
    }

    void Start()
    {
        ASSERT_TRUE(WaitForNoWindow(HARNESS_TITLE));
        m_harness = std::make_unique<RunningProgram>(BuildFolder() + "/tests-bin/editor_harness");
        m_window = WaitForWindow(HARNESS_TITLE);
        ASSERT_NE(m_window, 0u) << m_harness->GetErrors();
        ASSERT_TRUE(WaitForSize(m_window, 800, 600 + STRIP));
        ASSERT_TRUE(WaitForFrame(m_window, 800, 600 + STRIP)) << m_harness->GetErrors();
        m_geometry = GetGeometry(m_window);
    }

    // A click at a point of the game area.
    void Click(int x, int y) { ClickAt(m_geometry.x + x, m_geometry.y + STRIP + y); }
    // The size dialog is up on entry: Return takes 10 x 7, and the new
    // level is unsaved work.
    void MakeTheFirstLevel()
    {
        std::vector<std::string> before = PixelsOf(m_window, BOARD);
        PressKeys(m_window, "Return");
        ASSERT_NE(WaitForPixelsOtherThan(m_window, BOARD, before[0]), before);
    }
    // The editor's save or open panel, answered with a path typed into it
    // (Escape for none).
    void AnswerPanel(const std::string& path)
    {
        unsigned long panel = WaitForWindow(PANEL_TITLE);
        ASSERT_NE(panel, 0u) << m_harness->GetErrors();
        ASSERT_TRUE(WaitForPainted(panel));
        if (path.empty()) {
            PressKeys(panel, "Escape");
        } else {
            TypePathIntoPanel(panel, path);
        }
        // A panel that follows (the open panel after the save offer) has
        // the same title: wait for this one's window to go.
        ASSERT_TRUE(PollUntil(CHANGE_DEADLINE, 50, [&] { return WaitForWindow(PANEL_TITLE, 0) != panel; }));
    }
    std::string WaitForFile(const std::string& path)
    {
        std::string bytes;
        PollUntil(CHANGE_DEADLINE, 50, [&] {
            bytes = ReadAll(path);
            return !bytes.empty();
        });
        return bytes;
    }

    std::string m_folder;
    std::unique_ptr<RunningProgram> m_harness;
    unsigned long m_window = 0;
    WindowGeometry m_geometry;
};

// A set made with the mouse and saved through the save panel on the way
// out holds the level of the size chosen and exactly the pieces put.
TEST_F(EditorWindowTest, PiecesPutWithTheMouseAreSavedThroughTheSavePanel)
{
    const std::string path = m_folder + "/made.gpz";
    MakeTheFirstLevel();
    Click(325, 100);  // kind 1
    Click(734, 110);  // kind 2 from the palette
    Click(325, 250);
    Click(725, 12);   // "Return to Menu": the set is unsaved, so the panel asks for a file
    AnswerPanel(path);

    std::string bytes = WaitForFile(path);
    m_harness->Signal(SIGTERM);
    EXPECT_EQ(m_harness->WaitForExit(), 0);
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
}

// A FIFO named like a puzzle set would hold a plain open until something
// wrote to it: the editor refuses it with a message and goes on.
TEST_F(EditorWindowTest, AFifoChosenToOpenIsRefusedWithAMessageAndTheEditorGoesOn)
{
    const std::string fifo = m_folder + "/pipe.gpz";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    MakeTheFirstLevel();
    const std::vector<std::string> editing = PixelsOf(m_window, MIDDLE);
    // File > Open Puzzle Set...; the unsaved level is offered a save first.
    const std::vector<std::pair<int, int>> title = {{28, STRIP / 2}};
    std::vector<std::string> closed = PixelsOf(m_window, title);
    ClickAt(m_geometry.x + 28, m_geometry.y + STRIP / 2);
    ASSERT_NE(WaitForPixelsChange(m_window, title, closed), closed) << "the strip's menu did not open";
    ClickAt(m_geometry.x + 28, m_geometry.y + 67);
    AnswerPanel("");
    AnswerPanel(fifo);
    ASSERT_TRUE(WaitForNoWindow(PANEL_TITLE));

    std::vector<std::string> told = WaitForPixelsChange(m_window, MIDDLE, editing);
    EXPECT_NE(told, editing) << "no message box";
    PressKeys(m_window, "Return");
    EXPECT_EQ(WaitForPixels(m_window, MIDDLE, editing), editing) << "the box stayed";
    m_harness->Signal(SIGTERM);
    EXPECT_EQ(m_harness->WaitForExit(), 0);
}

// The quit shortcut and the window's close button ask as the editor's own
// ways out do: the save panel, whose file is saved before the end and whose
// cancel ends without saving.
TEST_F(EditorWindowTest, AQuitRequestWithUnsavedWorkOffersTheSavePanelFirst)
{
    const std::string path = m_folder + "/kept.gpz";
    MakeTheFirstLevel();
    PressKeys(m_window, "super+q");
    AnswerPanel(path);
    EXPECT_EQ(m_harness->WaitForExit(), 0);
    EXPECT_EQ(WaitForFile(path).substr(0, 4), "GPZ0");

    Start();
    MakeTheFirstLevel();
    RequestClose(m_window);
    AnswerPanel("");
    EXPECT_EQ(m_harness->WaitForExit(), 0);
}

}  // namespace
