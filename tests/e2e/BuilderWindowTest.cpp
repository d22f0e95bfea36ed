// The piece builder in a real window: a part changed and tinted with the
// mouse, the set saved through the save panel, and the file it wrote.

#include <signal.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "E2eSupport.h"

namespace {

const char* TITLE = "^Glorp Builder Harness$";
const char* PANEL = "^Glorp Builder Files";

const int SET_FILE_SIZE = 2023;
const int RECORD_SIZE = 48;
const int FIRST_RECORD = 7;  // after the id "BD0" and its length

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Word `field` of part record `record` (piece 6 x its place + part order).
int32_t Word(const std::string& bytes, int record, int field)
{
    const size_t at = size_t(FIRST_RECORD + record * RECORD_SIZE + field * 4);
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + size_t(i)]);
    }
    return static_cast<int32_t>(value);
}

class BuilderWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char folder[] = "/tmp/glorp-builder-e2e.XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
        ASSERT_TRUE(WaitForNoWindow(TITLE));
        m_harness.reset(new RunningProgram(BuildFolder() + "/tests-bin/builder_harness"));
        ASSERT_TRUE(m_harness->WaitForOutputLine("ready")) << m_harness->GetErrors();
        m_window = WaitForWindow(TITLE);
        ASSERT_NE(m_window, 0u);
        ASSERT_TRUE(WaitForFrame(m_window, 800, 600 + STRIP));
        ASSERT_TRUE(WaitForPainted(m_window));
        m_geometry = GetGeometry(m_window);
    }
    void TearDown() override
    {
        if (m_harness != nullptr) {
            m_harness->Signal(SIGTERM);
            EXPECT_EQ(m_harness->WaitForExit(), 0);
        }
        Shell("rm -rf '" + m_folder + "'");
    }

    // A click at a logical point of the game area.
    void Click(int x, int y) { ClickAt(m_geometry.x + x, m_geometry.y + STRIP + y); }

    std::string m_folder;
    std::unique_ptr<RunningProgram> m_harness;
    unsigned long m_window = 0;
    WindowGeometry m_geometry;
};

}  // namespace

TEST_F(BuilderWindowTest, AChangedAndTintedPartIsSavedThroughTheSavePanel)
{
    Click(168 + 95 * 1 + 10, 105 + 10);  // the hair tab
    Click(405 + 10, 285 + 10);           // its second choice
    Click(398 + 50 * 3 + 10, 182 + 10);  // the blue colour
    Click(654 + 10, 440 + 10);           // "Save"
    unsigned long panel = WaitForWindow(PANEL);
    ASSERT_NE(panel, 0u);
    ASSERT_TRUE(WaitForPainted(panel));
    PressKeys(panel, "ctrl+a");
    Shell("xdotool type --delay 20 '" + m_folder + "/faces'");
    PressKeys(panel, "Return");
    ASSERT_TRUE(WaitForNoWindow(PANEL));

    const std::string path = m_folder + "/faces.gbd";
    ASSERT_TRUE(m_harness->WaitForOutputLine("entry " + path)) << m_harness->GetOutput();
    const std::string bytes = ReadFile(path);
    ASSERT_EQ(bytes.size(), size_t(SET_FILE_SIZE));
    EXPECT_EQ(bytes.substr(0, FIRST_RECORD), std::string("\3\0\0\0BD0", FIRST_RECORD));
    // Piece 0's hair (its sixth record): choice 1 of the hair, tinted
    // (2, 92, 227) as 24.8 fixed point, stored red, blue, green.
    const int hair = 5;
    EXPECT_EQ(Word(bytes, hair, 0), 1);    // feature
    EXPECT_EQ(Word(bytes, hair, 1), 79);   // large name
    EXPECT_EQ(Word(bytes, hair, 2), 29);   // small name
    EXPECT_EQ(Word(bytes, hair, 3), 1);    // variant
    EXPECT_EQ(Word(bytes, hair, 7), 2);
    EXPECT_EQ(Word(bytes, hair, 8), 227);
    EXPECT_EQ(Word(bytes, hair, 9), 92);
    // Piece 1 kept the basic hair.
    EXPECT_EQ(Word(bytes, 6 + hair, 2), 28);
}
